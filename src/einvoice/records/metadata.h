#pragma once

#include "platform/values/decimal.h"

#include <memory>
#include <optional>
#include <span>
#include <variant>

// What the engine knows of a record class. All of it is constant, and comes from the class's declaration.

namespace vardel::records {

class xsdt;
class PartHolder;
class RecordCollection;
class ValueCollection;

/// The attribute "version". It starts as the empty text; an element read without it leaves none.
using Version = std::optional<QString>;

using MemberAddress =
    std::variant<QString*, Decimal*, Version*, PartHolder*, RecordCollection*, ValueCollection*>;

/// The summaries of the daily report are of two kinds, and each kind requires a count of its own, 0 included.
/// One class serves both kinds, so the kind belongs to the summary's place in the report.
enum class Summary { Any, Ordinary, Contingency };

/// How a member stands in its record's element.
enum class Form {
    Element,
    /// An attribute of the record's element: the version, and those that the W3C schemas have.
    Attribute,
    /// A collection whose items stand inside their wrapper, whatever its name.
    Wrapped,
};

struct RecordClass;

struct Member {
    QStringView name;
    /// For a collection, the element around its items.
    QStringView element;
    /// For a collection, the element of one item; otherwise empty.
    QStringView item;
    bool writtenWhenEmpty;
    /// For a member record, the kind of summary that it is; for a number, the kind of summary that requires
    /// it, and where it is written also when 0.
    Summary summary;
    Form form;
    MemberAddress (*addressIn)(xsdt& record);
    /// For a member record, its class; otherwise null.
    const RecordClass* partClass;

    bool isCollection() const { return !item.isEmpty(); }
    /// A wrapper whose name begins with that of its items, such as their plural, is not written unless the
    /// collection is `Wrapped`.
    bool writesWrapper() const { return form == Form::Wrapped || !element.startsWith(item); }

    /// Calls the handler that takes a reference to this member of `record`, const if the record is.
    template <typename Record, typename... Handlers>
    auto visit(Record& record, Handlers... handlers) const
    {
        struct Overloads : Handlers... {
            using Handlers::operator()...;
        } overloads{handlers...};
        return std::visit(
            [&]<typename Type>(Type* member) {
                return overloads(
                    static_cast<std::conditional_t<std::is_const_v<Record>, const Type, Type>&>(*member));
            },
            addressIn(const_cast<std::remove_const_t<Record>&>(record)));
    }
};

/// `Own` is that of the one class that belongs to neither a schema nor a service.
enum class Namespace { None, Cfe, Service, Signature, Encryption, Own };

struct RecordClass {
    QStringView name;
    QStringView element;
    Namespace space;
    /// Its only member is a collection.
    bool isList;
    std::span<const Member> members;
    std::unique_ptr<xsdt> (*create)();
    /// A record of the class as it starts, for those parts that have not been made.
    const xsdt& (*empty)();
    /// A copy of a record of the class, element name included.
    std::unique_ptr<xsdt> (*copy)(const xsdt& record);
    /// Gives the first record of the class the values of the second, but not its element name.
    void (*assign)(xsdt& record, const xsdt& values);
};

} // namespace vardel::records
