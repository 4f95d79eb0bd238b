/*
 * Turns the class declarations of all.def into the metadata that the engine works with. One pass
 * defines, for each class, its table of members, its RecordClass and its constructors; a second
 * one lists the classes. The templates supply the functions that those tables point to, so that
 * code holding just an xsdt can create, copy, assign and reach into the concrete class.
 */
#include "einvoice/records/classes.h"

#include "einvoice/records/class_table.h"

namespace vardel::records {
namespace {

template <typename Class>
std::unique_ptr<xsdt> create()
{
    // make_unique would instantiate a unique_ptr for every class, at some cost in compile time.
    xsdt* record = new Class;
    return std::unique_ptr<xsdt>{record};
}

// One shared empty record per class, built when first asked for.
template <typename Class>
const xsdt& emptyRecord()
{
    static const Class empty;
    return empty;
}

// The cast is unchecked, here as in assign() and addressIn(): the record must really be a Class,
// so the functions have to be taken from the record's own metadata.
template <typename Class>
std::unique_ptr<xsdt> copyOf(const xsdt& record)
{
    xsdt* copy = new Class(static_cast<const Class&>(record));
    return std::unique_ptr<xsdt>{copy};
}

template <typename Class>
void assign(xsdt& record, const xsdt& values)
{
    static_cast<Class&>(record) = static_cast<const Class&>(values);
}

// With the member as a template argument, each member gets a function of its own, whose plain
// pointer can stand in a constexpr table.
template <typename Class, auto member>
MemberAddress addressIn(xsdt& record)
{
    return &(static_cast<Class&>(record).*member);
}

// Only the address of the other class's metadata is taken, so classes may refer to each other in a
// circle. Types not derived from PartHolder give null, and element_type is not looked up in them.
template <typename Type>
constexpr const RecordClass* partClass()
{
    if constexpr (std::is_base_of_v<PartHolder, Type>)
        return &Type::element_type::metadata;
    else
        return nullptr;
}

} // namespace

// NOLINTBEGIN(bugprone-macro-parentheses)
#define MEMBER(Type, name, element, item, always, summary, form)                                             \
    {u"" #name,                                                                                              \
     u"" element,                                                                                            \
     u"" item,                                                                                               \
     always,                                                                                                 \
     Summary::summary,                                                                                       \
     Form::form,                                                                                             \
     addressIn<Self, &Self::name>,                                                                           \
     partClass<Type>()},
// Self lets the MEMBER rows name their class without being told it, and the namespace keeps each
// Self and members apart. The values are positional, so they must follow the field order of
// RecordClass, as those of MEMBER follow Member. constinit has the metadata ready before any
// start-up code runs. A record built by default is named after its class's element, a placed one
// after its place.
#define RECORD_CLASS(Class, element, space, isList, ...)                                                     \
    namespace rows_of_##Class                                                                                \
    {                                                                                                        \
        using Self = Class;                                                                                  \
        constexpr Member members[] = {__VA_ARGS__};                                                          \
    }                                                                                                        \
    constinit const RecordClass Class::metadata{                                                             \
        u"" #Class,    u"" element,        Namespace::space, isList,       rows_of_##Class::members,         \
        create<Class>, emptyRecord<Class>, copyOf<Class>,    assign<Class>};                                 \
    Class::Class() : xsdt(metadata, {u"" element}) {}                                                        \
    Class::Class(PlacedAs place) : xsdt(metadata, place) {}
#include "einvoice/records/classes/all.def"

std::span<const RecordClass* const> recordClasses()
{
    // Static, so the span stays valid after the return. The order is that of all.def, and
    // classKey() numbers the lists by it.
    static constexpr const RecordClass* classes[] = {
#define RECORD_CLASS(Class, ...) &Class::metadata,
#include "einvoice/records/classes/all.def"
    };
    return classes;
}
// NOLINTEND(bugprone-macro-parentheses)

} // namespace vardel::records
