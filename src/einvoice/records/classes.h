#pragma once

#include "einvoice/records/collection.h"
#include "einvoice/records/metadata.h"
#include "einvoice/records/part.h"
#include "einvoice/records/xsdt.h"

namespace vardel::records {

// The record classes: structs with public members, declared by group in the folder "classes".
//
//     dgi_CFEDefType cfe;
//     cfe.efact->encabezado->iddoc->nro = 1;
//     cfe.efact->detalle->items.add().nomitem = "Yerba";

/// A member as it starts: a record or a collection named for its place in its holder, and the version
/// empty. Everything is set as the holder is built, with nothing to look up at run time.
template <typename Type>
Type placed(QStringView element, QStringView item)
{
    if constexpr (std::is_base_of_v<PartHolder, Type>)
        return Type{PlacedAs{element}};
    else if constexpr (std::is_constructible_v<Type, PlacedAs>)
        return Type{PlacedAs{item}};
    else if constexpr (std::is_same_v<Type, Version>)
        return Version{std::in_place};
    else
        return Type{};
}

// NOLINTBEGIN(bugprone-macro-parentheses)
// Declared first, since the key information of XML Signature may hold an encrypted key that holds it.
#define MEMBER(...)
#define RECORD_CLASS(Class, ...) struct Class;
#include "einvoice/records/classes/all.def"

#define MEMBER(Type, name, element, item, ...) Type name = placed<Type>(u"" element, u"" item);
#define RECORD_CLASS(Class, element, space, isList, ...)                                                     \
    struct Class final : xsdt {                                                                              \
        static const RecordClass metadata;                                                                   \
        Class();                                                                                             \
        explicit Class(PlacedAs place);                                                                      \
        __VA_ARGS__                                                                                          \
    };
// NOLINTEND(bugprone-macro-parentheses)
#include "einvoice/records/classes/all.def"

} // namespace vardel::records
