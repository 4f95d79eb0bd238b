#include "branches/branch_table.h"

#include "common/columns.h"

namespace vardel {
namespace {

using namespace col;
using enum SqlType;

std::vector<DeleteCheck> branchReferences()
{
    const Columns cashLine{{"Nro_asient", Int}, {"CajaNro", Int}};
    return {
        {"T00547",
         "PAGOLI",
         {{"PagoTip", Char, 4}, {"PagoNro", Int}, {"PagoNroLin", SmallInt}},
         {"PagoSucurs"},
         " PagoLi "},
        {"T00548", "CAJA", cashLine, {"CajaSucuCr"}, " Caja "},
        {"T00549", "CAJA", cashLine, {"CajaSucuDe"}, " Caja "},
        {"T005410", "LINAST", {{"Nro_asient", Int}, {"Nro_renglo", Int}}, {"RengSucu"}, " LinAsto "},
        {"T005411", "LOCALE", {{"Cod_local", SmallInt}}, {"Cod_local"}, " Locale "},
        {"T005412", "PROPOS", {{"PromNro", Int}}, {"SucuCod"}, " Promoción de ZELVPOS "},
        {"T005413", "KSESION", {{"ksescod", Char, 12}}, {"SucuCod"}, " informix.ksesion "},
        {"T005414", "LOGIN", {LogiWkSt}, {"SucuCod"}, " Puesto "},
        {"T005415", "CONPRE", {{"Con_pre", SmallInt}}, {"SucuCod"}, " Parametro Contabilidad "},
        {"T005416",
         "SISUC",
         {{"Global", SmallInt}, {"SisCod", Char, 3}, SucuCod},
         {"SucuCod"},
         " Pref. Sucursal Circuito "},
        {"T005417", "VTSUC", {{"VDTiTip", Char, 5}, SucuCod}, {"SucuCod"}, " Pref. Sucursal Ventas "},
        {"T005418", "RASISU", {{"RasiTip", Char, 7}, SucuCod}, {"SucuCod"}, " RasiSuc "},
        {"T005419", "SPULT", {SucuCod, {"PediFch", Date}}, {"SucuCod"}, " Numerador de Pedidos "},
        {"T005420", "CDSUC", {{"CDocuTip", Char, 7}, SucuCod}, {"SucuCod"}, " Tipo/Comprobante/Sucursal "},
        {"T005421",
         "COSAME",
         {{"Cod_imputa", Double}, {"RubFecha", Date}, SucuCod},
         {"SucuCod"},
         " Saldo Mensual "},
        {"T005422", "DEPOSI", {{"Cod_deposi", SmallInt}}, {"DepoSucu"}, " Deposito "},
    };
}

} // namespace

TableDefinition branchTable()
{
    return {
        .name = "SUCU",
        .columns = {SucuCod, SucuCnfTMO, SucuNom, SucuDir, SucuTel, SucuTime, SucuWait, YEmprCod, SucuRuc,
                    SucuFPerPa, SucuFProPa, SucuDGIPat, SucuCDGI},
        .key = {SucuCod},
        .lockedRead = "T00542",
        .insert = "T00544",
        .update = "T00545",
        .remove = "T00546",
        .deleteChecks = branchReferences(),
    };
}

} // namespace vardel
