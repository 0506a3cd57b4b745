/*
 * Converts between calendar fields, a day number with milliseconds past midnight, and one
 * fractional day value. Date and time are set apart: setting one leaves the other alone. The clock
 * readers go through now() and fromTm(), which use the same setters as callers do. A value given
 * to setJulianFraction() is kept beside the two integers, and julianFraction() gives it back only
 * while it still names the same millisecond.
 */
#include "host/db/core/AcDbDate.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace {
constexpr std::int32_t kMsecPerDay = 86400000;

// Fliegel and Van Flandern: Gregorian calendar date to day number and back.
std::int32_t dayNumber(int year, int month, int day) {
    // The year is counted from March, so a leap day falls at its end; a is 1 for January and
    // February, else 0. For 1 January 2000, a = 1, y = 6799 and m = 10, which gives day 2451545.
    int a = (14 - month) / 12;
    int y = year + 4800 - a;
    int m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

void calendar(std::int32_t jd, int& year, int& month, int& day) {
    // 64 bits, since 4 * a would overflow 32 bits for large day numbers.
    std::int64_t a = std::int64_t(jd) + 32044;
    std::int64_t b = (4 * a + 3) / 146097;
    std::int64_t c = a - 146097 * b / 4;
    std::int64_t d = (4 * c + 3) / 1461;
    std::int64_t e = c - 1461 * d / 4;
    std::int64_t m = (5 * e + 2) / 153;
    day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
    // m counts from March, so 10 and 11 are January and February of the next year.
    month = static_cast<int>(m + 3 - 12 * (m / 10));
    year = static_cast<int>(100 * b + d - 4800 + m / 10);
}

void fromTm(AcDbDate& date, const std::tm& t, int msec) {
    date.setDate(t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
    date.setTime(t.tm_hour, t.tm_min, t.tm_sec, msec);
}

void now(AcDbDate& date, bool local) {
    auto tp = std::chrono::system_clock::now();
    std::time_t secs = std::chrono::system_clock::to_time_t(tp);
    int msec = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(tp.time_since_epoch()).count() % 1000);
    std::tm t{};
    if (local) localtime_r(&secs, &t);
    else gmtime_r(&secs, &t);
    fromTm(date, t, msec);
}
}  // namespace

AcDbDate::AcDbDate(InitialValue init) {
    if (init == kInitLocalTime) getLocalTime();
    else if (init == kInitUniversalTime) getUniversalTime();
}

void AcDbDate::getDate(short& month, short& day, short& year) const {
    int y, m, d;
    calendar(m_day, y, m, d);
    month = static_cast<short>(m);
    day = static_cast<short>(d);
    year = static_cast<short>(y);
}

void AcDbDate::setDate(int month, int day, int year) { m_day = dayNumber(year, month, day); }

void AcDbDate::getTime(short& hour, short& minute, short& second, short& millisecond) const {
    std::int32_t t = m_msec;
    hour = static_cast<short>(t / 3600000);
    minute = static_cast<short>(t / 60000 % 60);
    second = static_cast<short>(t / 1000 % 60);
    millisecond = static_cast<short>(t % 1000);
}

void AcDbDate::setTime(int hour, int minute, int second, int millisecond) {
    std::int64_t t = ((std::int64_t(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
    // Wraps into one day without moving the date: 25:00 becomes 01:00, and -1 ms becomes 86399999.
    m_msec = static_cast<std::int32_t>(((t % kMsecPerDay) + kMsecPerDay) % kMsecPerDay);
}

short AcDbDate::year() const { short m, d, y; getDate(m, d, y); return y; }
short AcDbDate::month() const { short m, d, y; getDate(m, d, y); return m; }
short AcDbDate::day() const { short m, d, y; getDate(m, d, y); return d; }
short AcDbDate::hour() const { return static_cast<short>(m_msec / 3600000); }
short AcDbDate::minute() const { return static_cast<short>(m_msec / 60000 % 60); }
short AcDbDate::second() const { return static_cast<short>(m_msec / 1000 % 60); }
short AcDbDate::millisecond() const { return static_cast<short>(m_msec % 1000); }

void AcDbDate::setJulianDate(std::int32_t day, std::int32_t msec) {
    m_day = day;
    // A time out of range becomes midnight; it does not wrap as in setTime().
    m_msec = msec >= 0 && msec < kMsecPerDay ? msec : 0;
}

double AcDbDate::julianFraction() const {
    // The integer setters leave m_fraction as it was, so it is split again here and trusted only
    // if it gives the present day and millisecond.
    AcDbDate given;
    given.setJulianFraction(m_fraction);
    if (given.m_day == m_day && given.m_msec == m_msec) return m_fraction;
    return m_day + double(m_msec) / kMsecPerDay;
}

// Values beyond the 32-bit day range or not numbers give the zero date.
void AcDbDate::setJulianFraction(double value) {
    // The upper bound leaves room for the carry into the next day below.
    if (!std::isfinite(value) || value < -2147483648.0 || value >= 2147483647.0) {
        setToZero();
        m_fraction = 0.0;
        return;
    }
    double day = std::floor(value);
    m_day = static_cast<std::int32_t>(day);
    auto msec = static_cast<std::int32_t>(std::llround((value - day) * kMsecPerDay));
    // Rounding can reach a whole day: 0.999999999999 gives 86400000 ms, which becomes day 1 at
    // midnight.
    if (msec >= kMsecPerDay) {
        ++m_day;
        msec -= kMsecPerDay;
    }
    m_msec = msec;
    m_fraction = value;
}

void AcDbDate::getLocalTime() { now(*this, true); }
void AcDbDate::getUniversalTime() { now(*this, false); }
