#pragma once

#include "core/commands/TCNS.h"

#include <QString>

#include <functional>
#include <vector>

namespace tessaron::app {

// One entry of the constants list (ConstBox): a section's name, the empty
// entry after a section, or one value of a key (a pair key gives two, x then y).
struct ConstantItem {
    enum class Kind { Section, Empty, Whole, Decimal };
    QString caption;
    Kind kind;
    std::function<double(const TCNS&)> get = {};  // value items only
    std::function<void(TCNS&, double)> set = {};
    // The y part of a pair that the file gave with its x part alone is not
    // written until it is given a value: whether it is written, and setting it.
    std::function<bool(const TCNS&)> written = {};
    std::function<void(TCNS&, bool)> setWritten = {};

    bool isValue() const { return kind == Kind::Whole || kind == Kind::Decimal; }
};

// The entries in the order of the constants file's key tables, captioned
// after the keys with "." and "_" shown as blanks.
const std::vector<ConstantItem>& constantItems();

// The value as the value field shows it: whole numbers in decimal, decimals
// as the file writes them.
QString constantText(const ConstantItem& item, const TCNS& cns);

}  // namespace tessaron::app
