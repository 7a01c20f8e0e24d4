/*
 * Changes one place in a JSON value, walking down from the root at random until a change applies.
 * Replacements come from a fixed table, parsed once and indexed by kind.
 */
#include "tests/fuzz/json_mutation.h"

#include "common/json_text.h"

#include <QByteArray>

#include <iterator>

namespace fuzz {
namespace {

// The rows must keep the order of Kind, whose values index them.
constexpr char kAwkwardValues[] = R"json([
    [null, true, false, [], {}, [[]], [null], {"": 0}],
    [0, 1, 2, 3, 4, -1, -2, 0.5, 700, 65536, 1e9, -1e9, 3e38, -3e38, 1e39, 1e308, 1e-320, 2147483647, -2147483648,
     2147483648, 4294967295, 4294967296, 9223372036854775807, -9223372036854775808, 18446744073709551615],
    ["", " ", "0", "1", "3", "-1", "all", "1-3", "3-1", "1,1,1", "3,2,1", "0-0", "1-2147483647", "2147483648", "-", ",",
     "\u0000", "a\u0000b", "\r\n", "\ufeff", "\uffff", "\ud83d\ude00", "潮水", "שלום", "%n%s%ls%1", "<&\"'>", "(\\)",
     "../x", "/", "$document", "$attachment", "$other", "$folder", "$batch"]
])json";

enum Kind { kShapes, kNumbers, kTexts, kKindCount };

Json::Value awkwardValue(const Json::Value& old, std::mt19937& random)
{
    static const Json::Value values = parseJson(kAwkwardValues).value();

    // Mostly of the same kind, since the handlers look at the type first.
    int kind = static_cast<int>(random() % kKindCount);
    // Three times in four a number gives way to a number and a string to a string; other values
    // keep the random kind.
    if (random() % 4 != 0)
        kind = old.isNumeric() ? kNumbers : old.isString() ? kTexts : kind;
    return values[kind][static_cast<int>(random() % values[kind].size())];
}

bool hasChildren(const Json::Value& value)
{
    return (value.isArray() || value.isObject()) && !value.empty();
}

} // namespace

void mutateJson(Json::Value& value, std::mt19937& random)
{
    // With 16 choices, a container is replaced or loses or repeats a child in 2 cases; in the
    // other 14 the change moves into a child.
    enum Change { kReplace, kRemoveOrRepeat, kLengthen, kChoices = 16 };
    const auto change = random() % kChoices;

    if (value.isString() && change == kLengthen) {
        // Fifty copies: "ab" grows to 100 characters.
        value = QByteArray::fromStdString(value.asString()).repeated(50).toStdString();
    } else if (change == kReplace || !hasChildren(value)) {
        value = awkwardValue(value, random);
    } else if (const auto child = std::next(value.begin(), static_cast<int>(random() % value.size()));
               change != kRemoveOrRepeat) {
        mutateJson(*child, random);
    } else if (value.isObject()) {
        value.removeMember(child.name());
    } else {
        value.append(Json::Value(*child));
    }
}

} // namespace fuzz
