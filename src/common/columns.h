#pragma once

#include "platform/data/column.h"

// The columns of the shared tables. One that several tables have is listed under the table it is the key of.

namespace vardel::col {

// USUARI: users
inline constexpr Column UsuaCod{"UsuaCod", SqlType::SmallInt, 3};
inline constexpr Column UsuaPwd{"UsuaPwd", SqlType::Char, 10};
inline constexpr Column UsuaNom{"UsuaNom", SqlType::Char, 10};
inline constexpr Column UsuaNoLogi{"UsuaNoLogi", SqlType::Char, 1};
inline constexpr Column UsuaFecBaj{"UsuaFecBaj", SqlType::Date};
inline constexpr Column UsuaPwdFec{"UsuaPwdFec", SqlType::Date};
inline constexpr Column UsuaWNom{"UsuaWNom", SqlType::Char, 20};
inline constexpr Column UsuaDefSuc{"UsuaDefSuc", SqlType::SmallInt, 3};
inline constexpr Column UsuaWkSt{"UsuaWkSt", SqlType::Char, 20};

// LOGIN: workstations
inline constexpr Column LogiWkSt{"LogiWkSt", SqlType::Char, 10};
inline constexpr Column WkStDesc{"WkStDesc", SqlType::Char, 30};
inline constexpr Column WkstUsua{"WkstUsua", SqlType::SmallInt, 3};
inline constexpr Column WKstModulo{"WKstModulo", SqlType::Char, 3};
inline constexpr Column Cod_sector{"Cod_sector", SqlType::Int, 9};
inline constexpr Column Cod_seccio{"Cod_seccio", SqlType::Int, 9};
inline constexpr Column WkstDTip{"WkstDTip", SqlType::Char, 7};
inline constexpr Column WkstDNro{"WkstDNro", SqlType::Int, 7};
inline constexpr Column RollNro{"RollNro", SqlType::Int, 6};
inline constexpr Column RollSer{"RollSer", SqlType::Char, 2};
inline constexpr Column WksSeNr{"WksSeNr", SqlType::Char, 30};
inline constexpr Column ResPedi{"ResPedi", SqlType::Int, 6};
inline constexpr Column WkstRemoto{"WkstRemoto", SqlType::Char, 1};
inline constexpr Column WkStFPerPa{"WkStFPerPa", SqlType::Char, 40};
inline constexpr Column WkStFProPa{"WkStFProPa", SqlType::Char, 40};
inline constexpr Column WkstDGIPat{"WkstDGIPat", SqlType::Char, 40};

// SUCU: branches
inline constexpr Column SucuCod{"SucuCod", SqlType::SmallInt, 3};
inline constexpr Column SucuCnfTMO{"SucuCnfTMO", SqlType::Char, 1};
inline constexpr Column SucuNom{"SucuNom", SqlType::Char, 25};
inline constexpr Column SucuDir{"SucuDir", SqlType::Char, 40};
inline constexpr Column SucuTel{"SucuTel", SqlType::Char, 25};
inline constexpr Column SucuTime{"SucuTime", SqlType::DateTime};
inline constexpr Column SucuWait{"SucuWait", SqlType::SmallInt, 3};
inline constexpr Column YEmprCod{"YEmprCod", SqlType::Char, 2};
inline constexpr Column SucuRuc{"SucuRuc", SqlType::Char, 14};
inline constexpr Column SucuFPerPa{"SucuFPerPa", SqlType::Char, 40};
inline constexpr Column SucuFProPa{"SucuFProPa", SqlType::Char, 40};
inline constexpr Column SucuDGIPat{"SucuDGIPat", SqlType::Char, 40};
inline constexpr Column SucuCDGI{"SucuCDGI", SqlType::SmallInt, 3};

// ESCALA: salary scales
inline constexpr Column EscaCod{"EscaCod", SqlType::SmallInt, 4};
inline constexpr Column EscaDes{"EscaDes", SqlType::Char, 30};
inline constexpr Column EscaDFech{"EscaDFech", SqlType::Date};
inline constexpr Column EscaHFech{"EscaHFech", SqlType::Date};

// ESCALON: the steps of a scale
inline constexpr Column Escalon{"Escalon", SqlType::Decimal, 10, 2};
inline constexpr Column EscaPct{"EscaPct", SqlType::Decimal, 5, 2};
inline constexpr Column EscaMontoM{"EscaMontoM", SqlType::Decimal, 12};
inline constexpr Column EscaMontoU{"EscaMontoU", SqlType::Decimal, 12};

// AUDITO: the audit trail
inline constexpr Column AudiFecha{"AudiFecha", SqlType::Date};
inline constexpr Column AudiHora{"AudiHora", SqlType::Char, 12};
inline constexpr Column AudiTexto{"AudiTexto", SqlType::Char, 80};

// EMPRES: companies
inline constexpr Column Cod_empres{"Cod_empres", SqlType::SmallInt, 4};
inline constexpr Column Des_empres{"Des_empres", SqlType::Char, 40};

} // namespace vardel::col
