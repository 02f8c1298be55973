/*
 * Builds, once, the flat list of constants that an index addresses, by walking the key tables of
 * four TCNS sections. Each value entry carries closures over member pointers, so a caller can read
 * or set its field in whichever TCNS it passes, without knowing the section. ConstantsDocument
 * edits through these closures, and constantText turns a value into text.
 */
#include "app/documents/ConstantItems.h"

#include "core/common/Numbers.h"

namespace tessaron::app {

namespace {

using Kind = ConstantItem::Kind;

// The part is added after the replacement, so a key written "a.b_c" with part " x" gives "a b c
// x".
QString captionOf(std::string_view written, const char* part = "") {
    QString caption = QString::fromLatin1(written.data(), qsizetype(written.size()));
    caption.replace('.', ' ').replace('_', ' ');
    return caption + part;
}

template <class R, class T>
ConstantItem valueItem(QString caption, R TCNS::*record, T R::*field) {
    // Both kinds travel as double, which holds a 32-bit int exactly; on the way back T(v) cuts a
    // fraction off for an int field.
    const Kind kind = std::is_same_v<T, int> ? Kind::Whole : Kind::Decimal;
    return {std::move(caption), kind, [record, field](const TCNS& c) { return double((c.*record).*field); },
            [record, field](TCNS& c, double v) { (c.*record).*field = T(v); }};
}

// The y item of the pair key at `key` in its table.
template <class R>
ConstantItem yItem(ConstantItem item, R TCNS::*record, std::size_t key) {
    // Kept marks the pairs given by x alone, so both closures negate: written is true when the
    // mark is absent.
    item.written = [record, key](const TCNS& c) { return !pairGivenAsXOnly((c.*record).Kept, key); };
    item.setWritten = [record, key](TCNS& c, bool on) { setPairGivenAsXOnly((c.*record).Kept, key, !on); };
    return item;
}

template <class R>
void addSection(std::vector<ConstantItem>& items, R TCNS::*record, bool emptyAfter) {
    const ConstantSection<R>& section = sectionOf<R>();
    items.push_back({QString::fromLatin1(section.header.data(), qsizetype(section.header.size())), Kind::Section});
    for (std::size_t k = 0; k < section.keys.size(); ++k) {
        const ConstantKey<R>& key = section.keys[k];
        switch (key.type) {
        case KeyType::Integer: items.push_back(valueItem(captionOf(key.written), record, key.intX)); break;
        case KeyType::Float: items.push_back(valueItem(captionOf(key.written), record, key.floatX)); break;
        case KeyType::IntegerPair:
            items.push_back(valueItem(captionOf(key.written, " x"), record, key.intX));
            items.push_back(valueItem(captionOf(key.written, " y"), record, key.intY));
            break;
        case KeyType::FloatPair:
            items.push_back(valueItem(captionOf(key.written, " x"), record, key.floatX));
            // Only the y of a float pair gets the written closures; k must be the key's place in
            // this section's table, as the mark is looked up by it.
            items.push_back(yItem(valueItem(captionOf(key.written, " y"), record, key.floatY), record, k));
            break;
        }
    }
    if (emptyAfter) items.push_back({QString(), Kind::Empty});
}

}  // namespace

const std::vector<ConstantItem>& constantItems() {
    static const std::vector<ConstantItem> items = [] {
        std::vector<ConstantItem> out;
        addSection(out, &TCNS::Data, true);
        addSection(out, &TCNS::Size, true);
        addSection(out, &TCNS::Velocity, true);
        addSection(out, &TCNS::Movement, false);
        return out;
    }();
    return items;
}

QString constantText(const ConstantItem& item, const TCNS& cns) {
    // Section and Empty entries have no get, and calling an empty std::function throws.
    if (!item.isValue()) return {};
    const double v = item.get(cns);
    return item.kind == Kind::Whole ? QString::number(int(v)) : QString::fromStdString(numbers::formatDouble(v));
}

}  // namespace tessaron::app
