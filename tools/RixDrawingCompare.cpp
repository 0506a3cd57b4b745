/*
 * Finds what differs between two drawings by pairing their live objects on handles and then
 * diffing what each pair files. compare() first goes through the ids of both databases to sort
 * objects into pairs, removed ones and added ones, and gathers the handles that explain changes in
 * their owners. Only with that set complete does it record the pairs. Equal recordings are dropped
 * at once; the rest go to PairComparer, which splits each recording with Parted and compares owned
 * entries before plain values. Changes are copied out as text, because both recorders are reused
 * for the next pair.
 */
#include "tools/RixDrawingCompare.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/core/AcDbStub.h"
#include "host/rx/AcRxClass.h"
#include "tools/RixFieldRecorder.h"
#include "tools/RixFilerLabels.h"

namespace {
using Value = RixFiledValue;

const char* classNameOf(const AcDbObject* object) {
    const AcRxClass* cls = object ? object->isA() : nullptr;
    return cls ? cls->name() : "";
}

// A null id gives 0, the value the change records use for an absent handle.
std::uint64_t handleOf(AcDbObjectId id) { return id.isNull() ? 0 : id.handle().value(); }

// The tolerance scales with the larger magnitude: 1000 and 1000.0000000001 match, as the gap of
// 1e-10 is within 1e-9, but 0 and 1e-20 do not. Two NaNs count as equal, or an unchanged NaN would
// be reported as a change.
bool closeReals(double a, double b) {
    if (a == b || (std::isnan(a) && std::isnan(b))) return true;
    return std::fabs(a - b) <= RixDrawingCompare::kRelativeTolerance * std::max(std::fabs(a), std::fabs(b));
}

// Labels taken from the same constant settle on the pointer alone; strcmp needs both to be
// non-null.
bool sameLabel(const char* a, const char* b) { return a == b || std::strcmp(a, b) == 0; }

// Kind, extended-data flag and label must agree before the contents are looked at. Each value
// comes with its recorder because text and bytes are kept there, not in the value.
bool sameValue(const RixFieldRecorder& ra, const Value& a, const RixFieldRecorder& rb, const Value& b) {
    if (a.kind != b.kind || a.extendedData != b.extendedData || !sameLabel(a.label, b.label)) return false;
    switch (a.kind) {
        // For references and ownerships the integer is the target's handle, which means the same
        // in both drawings, while an id belongs to one database.
        case Value::kInteger:
        case Value::kReference:
        case Value::kOwnership: return a.integer == b.integer;
        case Value::kReal:
            if (a.realCount != b.realCount) return false;
            for (int i = 0; i < a.realCount; ++i)
                if (!closeReals(a.reals[i], b.reals[i])) return false;
            return true;
        case Value::kText:
        case Value::kBytes: return ra.text(a) == rb.text(b);
        case Value::kAddress: return true;
    }
    return false;
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, so
// two reals that differ show different texts.
std::string realText(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// Gives the handle, plus the class name when the target is live, as in "2A (AcDbLine)". The id is
// looked up in its own drawing, so each side names its own target.
std::string referenceText(const Value& v) {
    if (v.integer == 0) return "null";
    std::string text = RixDrawingCompare::handleText(static_cast<std::uint64_t>(v.integer));
    if (const AcDbObject* target = acdbLiveStubObject(v.id)) {
        text += " (";
        text += classNameOf(target);
        text += ')';
    }
    return text;
}

std::string valueText(const RixFieldRecorder& r, const Value& v) {
    switch (v.kind) {
        case Value::kInteger:
            // Handles are filed as plain integers; only the label tells them apart, and they are
            // shown in hexadecimal like references.
            if (sameLabel(v.label, RixFilerLabels::kHandle))
                return RixDrawingCompare::handleText(static_cast<std::uint64_t>(v.integer));
            return std::to_string(v.integer);
        case Value::kReal: {
            if (v.realCount == 1) return realText(v.reals[0]);
            std::string text = "(";
            for (int i = 0; i < v.realCount; ++i) {
                if (i) text += ", ";
                text += realText(v.reals[i]);
            }
            return text + ")";
        }
        case Value::kText: return std::string(r.text(v));
        case Value::kBytes: {
            static const char kDigits[] = "0123456789abcdef";
            std::string text;
            for (unsigned char c : r.text(v)) {
                // High nibble first, so byte 0x1f gives "1f".
                text += kDigits[c >> 4];
                text += kDigits[c & 15];
            }
            return text;
        }
        case Value::kReference:
        case Value::kOwnership: return referenceText(v);
        case Value::kAddress: return "-";
    }
    return {};
}

// A recording parted into its plain values and what it owns (with the key
// filed just before an owned entry, as dictionaries file their entries).
struct Parted {
    struct Entry {
        std::uint32_t index;
        std::int64_t key;  // index of the key, -1 for none
    };
    std::vector<std::uint32_t> plain;
    std::vector<std::uint64_t> ownedOrder;
    std::unordered_map<std::uint64_t, Entry> owned;

    // Splits by index, leaving the values in the recorder. Filing a reference, the integer 2, "A",
    // owned 1F, "B", owned 20 leaves indexes 0 and 1 plain and owns 1F with key 2 and 20 with key
    // 4. A null ownership stays plain, as it names no object to match by.
    explicit Parted(const RixFieldRecorder& r) {
        const std::vector<Value>& values = r.values();
        for (std::uint32_t i = 0; i < values.size(); ++i) {
            const Value& v = values[i];
            if (v.kind != Value::kOwnership || v.integer == 0) {
                plain.push_back(i);
                continue;
            }
            std::int64_t key = -1;
            // The text counts as a key only when it was filed directly before the entry. It leaves
            // the plain values, so that an entry that comes or goes does not shift them.
            if (!plain.empty() && plain.back() + 1 == i && values[i - 1].kind == Value::kText) {
                key = plain.back();
                plain.pop_back();
            }
            const auto handle = static_cast<std::uint64_t>(v.integer);
            // A handle filed twice keeps its first entry, and ownedOrder lists it once, in filing
            // order.
            if (owned.emplace(handle, Entry{i, key}).second) ownedOrder.push_back(handle);
        }
    }
};

class PairComparer {
public:
    PairComparer(const RixFieldRecorder& a, const RixFieldRecorder& b,
                 const std::unordered_set<std::uint64_t>& explained, std::vector<RixFieldChange>& out)
        : m_a(a), m_b(b), m_explained(explained), m_out(out) {}

    // The owned entries go first, because their outcome decides whether a changed entry count may
    // be passed over among the plain values.
    void run() {
        Parted pa(m_a), pb(m_b);
        const bool ownedExplained = compareOwned(pa, pb);
        const std::int64_t ownedDelta =
            static_cast<std::int64_t>(pb.owned.size()) - static_cast<std::int64_t>(pa.owned.size());
        // With 3 entries before and 4 after, all explained, the delta is 1 and the first changed
        // integer pair that grows by 1 is taken as the count. It is absorbed once only. If an
        // entry is unexplained, the count is reported like other values.
        bool countExplained = ownedDelta == 0 || !ownedExplained;
        comparePlain(pa.plain, pb.plain, [&](const Value& va, const Value& vb) {
            // The count of the entries, moving with them.
            if (!countExplained && va.kind == Value::kInteger && vb.kind == Value::kInteger &&
                vb.integer - va.integer == ownedDelta) {
                countExplained = true;
                return true;
            }
            return false;
        });
    }

private:
    // Compares two lists of indexes into the recordings. The equal head and tail are trimmed
    // first, so the costly alignment sees just the middle. `explains` is asked about each changed
    // pair and suppresses it by returning true.
    template <class Explains>
    void comparePlain(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, Explains explains) {
        const auto& va = m_a.values();
        const auto& vb = m_b.values();
        auto eq = [&](std::size_t i, std::size_t j) { return sameValue(m_a, va[a[i]], m_b, vb[b[j]]); };
        std::size_t start = 0;
        while (start < a.size() && start < b.size() && eq(start, start)) ++start;
        // The tail stops at `start`, so no value is matched twice: for [1, 1] against [1] the head
        // takes one 1 and the other is left over as removed.
        std::size_t endA = a.size(), endB = b.size();
        while (endA > start && endB > start && eq(endA - 1, endB - 1)) --endA, --endB;
        const std::size_t n = endA - start, m = endB - start;
        auto changed = [&](std::size_t i, std::size_t j) {
            const Value& x = va[a[i]];
            const Value& y = vb[b[j]];
            if (explains(x, y)) return;
            RixFieldChange c;
            // a[i] is the index in the whole recording, not in the plain list, so only a reference
            // filed as the very first value counts as the owner.
            c.kind = a[i] == 0 && x.kind == Value::kReference ? RixFieldChange::kOwner
                     : x.kind == Value::kReference && y.kind == Value::kReference ? RixFieldChange::kReference
                                                                                  : RixFieldChange::kValue;
            c.position = a[i] + 1;
            c.extendedData = x.extendedData;
            c.label = x.label;
            c.before = valueText(m_a, x);
            c.after = valueText(m_b, y);
            m_out.push_back(std::move(c));
        };
        auto only = [&](bool inFirst, std::size_t k) {
            const RixFieldRecorder& r = inFirst ? m_a : m_b;
            const Value& v = inFirst ? va[a[k]] : vb[b[k]];
            RixFieldChange c;
            c.kind = inFirst ? RixFieldChange::kFieldRemoved : RixFieldChange::kFieldAdded;
            c.position = (inFirst ? a[k] : b[k]) + 1;
            c.extendedData = v.extendedData;
            c.label = v.label;
            (inFirst ? c.before : c.after) = valueText(r, v);
            m_out.push_back(std::move(c));
        };
        // Middles of equal length are compared place by place without alignment; equal values can
        // still lie between changed ones, so each pair is tested again.
        if (n == m) {
            for (std::size_t k = 0; k < n; ++k)
                if (!eq(start + k, start + k)) changed(start + k, start + k);
            return;
        }
        // Values filed in one drawing only: the longest run both share stays
        // matched, what is left pairs up in order.
        std::vector<std::pair<std::size_t, std::size_t>> matched;
        if (n * m <= kMaxAlignment) {
            // at(i, j) is the length of the longest common subsequence of what remains from i and
            // j on. It is filled from the end, so the walk below can run forward; the extra row
            // and column stay 0 as the base case.
            std::vector<std::uint32_t> lcs((n + 1) * (m + 1), 0);
            auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return lcs[i * (m + 1) + j]; };
            for (std::size_t i = n; i-- > 0;)
                for (std::size_t j = m; j-- > 0;)
                    at(i, j) = eq(start + i, start + j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
            for (std::size_t i = 0, j = 0; i < n && j < m;) {
                if (eq(start + i, start + j)) matched.emplace_back(i++, j++);
                else if (at(i + 1, j) >= at(i, j + 1)) ++i;
                else ++j;
            }
        }
        // The closing pair lies just past both middles, so the loop below also handles what
        // follows the last match. If the alignment was skipped, it is the only pair.
        matched.emplace_back(n, m);
        std::size_t i = 0, j = 0;
        // With [1, 2, 3] against [9, 2, 8, 7] the match is the 2: 1 becomes 9, 3 becomes 8, and 7
        // is reported as added.
        for (auto [mi, mj] : matched) {
            while (i < mi && j < mj) changed(start + i++, start + j++);
            while (i < mi) only(true, start + i++);
            while (j < mj) only(false, start + j++);
            ++i, ++j;
        }
    }

    // True when every difference in what the two own is explained.
    bool compareOwned(const Parted& pa, const Parted& pb) {
        bool allExplained = true;
        const auto& va = m_a.values();
        const auto& vb = m_b.values();
        auto entry = [&](bool inFirst, const Parted::Entry& e) {
            const RixFieldRecorder& r = inFirst ? m_a : m_b;
            const Value& v = (inFirst ? va : vb)[e.index];
            RixFieldChange c;
            c.kind = inFirst ? RixFieldChange::kEntryRemoved : RixFieldChange::kEntryAdded;
            c.position = e.index + 1;
            c.extendedData = v.extendedData;
            c.label = v.label;
            std::string text = valueText(r, v);
            if (e.key >= 0) text = valueText(r, (inFirst ? va : vb)[e.key]) + ": " + text;
            (inFirst ? c.before : c.after) = std::move(text);
            m_out.push_back(std::move(c));
        };
        // Removed entries and changed keys come out in the current drawing's filing order, then
        // added entries in the second's. A different order of the same entries is not reported.
        for (std::uint64_t handle : pa.ownedOrder) {
            const Parted::Entry& ea = pa.owned.at(handle);
            auto found = pb.owned.find(handle);
            if (found == pb.owned.end()) {
                if (m_explained.count(handle)) continue;
                allExplained = false;
                entry(true, ea);
                continue;
            }
            const Parted::Entry& eb = found->second;
            const bool keyA = ea.key >= 0, keyB = eb.key >= 0;
            // The same object is owned on both sides but under another key, or with a key on one
            // side only. This is reported as a changed value at the key's place, and does not
            // affect allExplained.
            if (keyA != keyB || (keyA && m_a.text(va[ea.key]) != m_b.text(vb[eb.key]))) {
                RixFieldChange c;
                c.position = static_cast<std::uint32_t>((keyA ? ea.key : ea.index) + 1);
                c.label = RixFilerLabels::kString;
                c.before = keyA ? valueText(m_a, va[ea.key]) : std::string();
                c.after = keyB ? valueText(m_b, vb[eb.key]) : std::string();
                m_out.push_back(std::move(c));
            }
        }
        for (std::uint64_t handle : pb.ownedOrder) {
            if (pa.owned.count(handle) || m_explained.count(handle)) continue;
            allExplained = false;
            entry(false, pb.owned.at(handle));
        }
        return allExplained;
    }

    // Limits the table to about 16 MB of 4-byte cells. Larger middles are paired in order, and the
    // surplus of the longer side is reported as added or removed.
    static constexpr std::size_t kMaxAlignment = 4'000'000;
    const RixFieldRecorder& m_a;
    const RixFieldRecorder& m_b;
    const std::unordered_set<std::uint64_t>& m_explained;
    std::vector<RixFieldChange>& m_out;
};

// Strict test, place by place; a false result does not yet mean there is something to report.
bool sameRecording(const RixFieldRecorder& a, const RixFieldRecorder& b) {
    const auto& va = a.values();
    const auto& vb = b.values();
    if (va.size() != vb.size()) return false;
    for (std::size_t i = 0; i < va.size(); ++i)
        if (!sameValue(a, va[i], b, vb[i])) return false;
    return true;
}
}  // namespace

// A change of owner is filed as kOwner and does not count here.
bool RixObjectChange::changesReferences() const {
    return std::any_of(fields.begin(), fields.end(),
                       [](const RixFieldChange& f) { return f.kind == RixFieldChange::kReference; });
}

std::size_t RixDrawingDifferences::count(RixObjectChange::Kind kind) const {
    return static_cast<std::size_t>(
        std::count_if(objects.begin(), objects.end(), [kind](const RixObjectChange& o) { return o.kind == kind; }));
}

std::string RixDrawingCompare::handleText(std::uint64_t handle) {
    // 64 bits need at most 16 hexadecimal digits; to_chars adds no terminator, so the text is
    // built from the end pointer.
    char buffer[17];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, handle, 16);
    std::string text(buffer, end);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

RixDrawingDifferences RixDrawingCompare::compare(AcDbDatabase* current, AcDbDatabase* other) {
    RixDrawingDifferences result;
    if (!current || !other) return result;
    // Fills just the side on which the object exists; `object` must not be null.
    auto only = [](RixObjectChange::Kind kind, AcDbObjectId id, const AcDbObject* object) {
        RixObjectChange c;
        c.kind = kind;
        c.handle = handleOf(id);
        c.className = classNameOf(object);
        (kind == RixObjectChange::kAdded ? c.after : c.before) = id;
        (kind == RixObjectChange::kAdded ? c.ownerAfter : c.ownerBefore) = handleOf(object->ownerId());
        return c;
    };
    // First who is where: the pairs, and the objects whose coming, going or
    // moving explains a change in what their owners own.
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>> pairs;
    pairs.reserve(current->numIds());
    std::unordered_set<std::uint64_t> explained;
    for (std::size_t i = 0; i < current->numIds(); ++i) {
        const AcDbObjectId id = current->idAt(i);
        const AcDbObject* object = acdbLiveStubObject(id);
        if (!object) continue;
        const AcDbHandle handle = id.handle();
        AcDbObjectId match;
        // A match without a live object counts as missing, so the object is listed as removed.
        if (other->getAcDbObjectId(match, false, handle) != Acad::eOk || !acdbLiveStubObject(match)) {
            result.objects.push_back(only(RixObjectChange::kRemoved, id, object));
            explained.insert(handle.value());
            continue;
        }
        pairs.emplace_back(id, match);
        // Under a new owner, the object explains both the entry the old owner lost and the one the
        // new owner gained.
        if (handleOf(object->ownerId()) != handleOf(acdbLiveStubObject(match)->ownerId())) explained.insert(handle.value());
    }
    for (std::size_t i = 0; i < other->numIds(); ++i) {
        const AcDbObjectId id = other->idAt(i);
        const AcDbObject* object = acdbLiveStubObject(id);
        if (!object) continue;
        AcDbObjectId match;
        if (current->getAcDbObjectId(match, false, id.handle()) == Acad::eOk && acdbLiveStubObject(match)) continue;
        result.objects.push_back(only(RixObjectChange::kAdded, id, object));
        explained.insert(handleOf(id));
    }
    // Then each pair, one at a time: a recording lives only while its pair is compared.
    RixFieldRecorder first, second;
    for (auto [a, b] : pairs) {
        const AcDbObject* oa = acdbLiveStubObject(a);
        const AcDbObject* ob = acdbLiveStubObject(b);
        first.record(*oa);
        second.record(*ob);
        const bool sameClass = oa->isA() == ob->isA();
        if (sameClass && sameRecording(first, second)) continue;
        RixObjectChange c;
        c.handle = handleOf(a);
        c.className = classNameOf(oa);
        c.before = a;
        c.after = b;
        c.ownerBefore = handleOf(oa->ownerId());
        c.ownerAfter = handleOf(ob->ownerId());
        // A different class is listed as a field of its own at position 0, and the filed values
        // are compared all the same.
        if (!sameClass) {
            RixFieldChange f;
            f.label = "Class";
            f.before = classNameOf(oa);
            f.after = classNameOf(ob);
            c.fields.push_back(std::move(f));
        }
        PairComparer(first, second, explained, c.fields).run();
        // The recordings differed, but only through explained entries, their count or the order of
        // entries, so the object itself is unchanged.
        if (c.fields.empty()) continue;
        // A new owner makes it kMoved even when other fields changed too.
        c.kind = c.ownerBefore != c.ownerAfter ? RixObjectChange::kMoved : RixObjectChange::kChanged;
        result.objects.push_back(std::move(c));
    }
    // Counts the identical pairs as well.
    result.compared = pairs.size();
    // Removed, added and changed objects were appended in separate passes, so handle order has to
    // be made here.
    std::sort(result.objects.begin(), result.objects.end(),
              [](const RixObjectChange& x, const RixObjectChange& y) { return x.handle < y.handle; });
    return result;
}
