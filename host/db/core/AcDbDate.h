#pragma once
#include <cstdint>

// A calendar date and time of day, or an elapsed time, as a drawing keeps
// its dates: a day number (the Julian day) and milliseconds past midnight.
class AcDbDate {
public:
    enum InitialValue { kInitZero = 1, kInitLocalTime = 2, kInitUniversalTime = 3 };

    AcDbDate() = default;
    explicit AcDbDate(InitialValue init);

    // The Gregorian calendar date of the day number; day 0 is 1 January 4713 BC.
    void getDate(short& month, short& day, short& year) const;
    void setDate(int month, int day, int year);
    void getTime(short& hour, short& minute, short& second, short& millisecond) const;
    void setTime(int hour, int minute, int second, int millisecond);
    short year() const;
    short month() const;
    short day() const;
    short hour() const;
    short minute() const;
    short second() const;
    short millisecond() const;

    std::int32_t julianDay() const { return m_day; }
    std::int32_t msecsPastMidnight() const { return m_msec; }
    void setJulianDate(std::int32_t day, std::int32_t msec);
    // The DXF form: day number and fraction of the day.
    double julianFraction() const;
    void setJulianFraction(double value);

    void setToZero() { m_day = 0; m_msec = 0; }
    void getLocalTime();
    void getUniversalTime();

    bool operator==(const AcDbDate& o) const { return m_day == o.m_day && m_msec == o.m_msec; }
    bool operator!=(const AcDbDate& o) const { return !(*this == o); }

private:
    std::int32_t m_day = 0;
    std::int32_t m_msec = 0;
    // The day number and fraction as last set, finer than a millisecond:
    // given back while the date is still the one it names, so that a
    // drawing's dates and timers are written as they were read.
    double m_fraction = 0.0;
};
