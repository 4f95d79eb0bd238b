#pragma once

#include "einvoice/records/collection.h"
#include "einvoice/records/metadata.h"
#include "einvoice/records/xsdt.h"

namespace vardel::records {

// The record classes: structs with public members, declared by group in the folder "classes".
//
//     dgi_CFEDefType cfe;
//     cfe.efact.encabezado.iddoc.nro = 1;
//     cfe.efact.detalle.items.add().nomitem = "Yerba";

// NOLINTBEGIN(bugprone-macro-parentheses)
// Declared first, since the key information of XML Signature may hold an encrypted key that holds it.
#define MEMBER(...)
#define RECORD_CLASS(Class, ...) struct Class;
#include "einvoice/records/classes/all.def"

#define MEMBER(Type, name, ...) Type name;
#define RECORD_CLASS(Class, element, space, isList, ...)                                                     \
    struct Class final : xsdt {                                                                              \
        static const RecordClass metadata;                                                                   \
        Class();                                                                                             \
        __VA_ARGS__                                                                                          \
    };
// NOLINTEND(bugprone-macro-parentheses)
#include "einvoice/records/classes/all.def"

} // namespace vardel::records
