-- The tables, for SQLite and PostgreSQL alike. In production they belong to the installation.
-- scripts/database gives every column its empty value as its default, and every text column a collation.
-- There are no foreign keys: the programs check the references themselves.

CREATE TABLE EMPRES (
    Cod_empres smallint, Des_empres char(40),
    PRIMARY KEY (Cod_empres));

CREATE TABLE USUARI (
    UsuaCod smallint, UsuaPwd char(10), UsuaNom char(10), UsuaNoLogi char(1), UsuaFecBaj datetime,
    UsuaPwdFec datetime, UsuaWNom char(20), UsuaDefSuc smallint, UsuaWkSt char(20), EscaCod smallint,
    Escalon numeric(10,2),
    PRIMARY KEY (UsuaCod));
CREATE INDEX USUARI_by_UsuaWNom ON USUARI (UsuaWNom);
CREATE INDEX USUARI_by_EscaCod ON USUARI (EscaCod, Escalon);

CREATE TABLE LOGIN (
    LogiWkSt char(10), WkStDesc char(30), WkstUsua smallint, SucuCod smallint, WKstModulo char(3),
    Cod_sector int, Cod_seccio int, WkstDTip char(7), WkstDNro int, RollNro int, WkstRemoto char(1),
    WkStFPerPa char(40), WkStFProPa char(40), RollSer char(2), WksSeNr char(30), ResPedi int,
    WkstDGIPat char(40),
    PRIMARY KEY (LogiWkSt));
CREATE INDEX LOGIN_by_WkstUsua ON LOGIN (WkstUsua);
CREATE INDEX LOGIN_by_SucuCod ON LOGIN (SucuCod);

CREATE TABLE SUCU (
    SucuCod smallint, SucuCnfTMO char(1), SucuNom char(25), SucuDir char(40), SucuTel char(25),
    SucuTime datetime, SucuWait smallint, YEmprCod char(2), SucuRuc char(14), SucuFPerPa char(40),
    SucuFProPa char(40), SucuDGIPat char(40), SucuCDGI smallint,
    PRIMARY KEY (SucuCod));

CREATE TABLE ESCALA (
    EscaCod smallint, EscaDes char(30), EscaDFech datetime, EscaHFech datetime,
    PRIMARY KEY (EscaCod));

CREATE TABLE ESCALON (
    EscaCod smallint, Escalon numeric(10,2), EscaPct numeric(5,2), EscaMontoM numeric(12,0),
    EscaMontoU numeric(12,0),
    PRIMARY KEY (EscaCod, Escalon));

CREATE TABLE AUDITO (
    AudiFecha datetime, AudiHora char(12), UsuaCod smallint, AudiTexto char(80), LogiWkSt char(10),
    PRIMARY KEY (AudiFecha, AudiHora));
CREATE INDEX AUDITO_by_UsuaCod ON AUDITO (UsuaCod, AudiFecha, AudiHora);
CREATE INDEX AUDITO_by_LogiWkSt ON AUDITO (LogiWkSt);

-- Tables of the other programs, with only their keys and the columns that a deletion consults.

CREATE TABLE CDOCUM (
    CDocuTip char(7), CDocuNro int, Nro_acreed int, CDocuCoUsu smallint, CDocuApUsu smallint,
    PRIMARY KEY (CDocuTip, CDocuNro, Nro_acreed));
CREATE INDEX CDOCUM_by_CDocuCoUsu ON CDOCUM (CDocuCoUsu);
CREATE INDEX CDOCUM_by_CDocuApUsu ON CDOCUM (CDocuApUsu);

CREATE TABLE CUPONES (
    FichaCod char(14), CupNro char(12), CupUCod smallint,
    PRIMARY KEY (FichaCod, CupNro));
CREATE INDEX CUPONES_by_CupUCod ON CUPONES (CupUCod);

CREATE TABLE TRASIE (
    RasiTip char(7), RasiNro int, RasiUsuaCo smallint,
    PRIMARY KEY (RasiTip, RasiNro));
CREATE INDEX TRASIE_by_RasiUsuaCo ON TRASIE (RasiUsuaCo);

CREATE TABLE KAUDTO (
    kAudFecha datetime, kAudHora char(8), UsuaCod smallint, LogiWkSt char(10),
    PRIMARY KEY (kAudFecha, kAudHora));
CREATE INDEX KAUDTO_by_UsuaCod ON KAUDTO (UsuaCod);
CREATE INDEX KAUDTO_by_LogiWkSt ON KAUDTO (LogiWkSt);

CREATE TABLE CAMPCALL (
    CampCod char(12), FichaCod char(14), CallNro int, UsuaCod smallint,
    PRIMARY KEY (CampCod, FichaCod, CallNro));
CREATE INDEX CAMPCALL_by_UsuaCod ON CAMPCALL (UsuaCod);

CREATE TABLE GESTOR (
    CarpTipo char(4), CarpNro int, GestFecha datetime, GestDocuNr char(15), UsuaCod smallint,
    PRIMARY KEY (CarpTipo, CarpNro, GestFecha, GestDocuNr));
CREATE INDEX GESTOR_by_UsuaCod ON GESTOR (UsuaCod);

CREATE TABLE KSESION (
    ksescod char(12), UsuaCod smallint, SucuCod smallint,
    PRIMARY KEY (ksescod));
CREATE INDEX KSESION_by_UsuaCod ON KSESION (UsuaCod);
CREATE INDEX KSESION_by_SucuCod ON KSESION (SucuCod);

CREATE TABLE CABAST (
    Nro_asient int, UsuaCod smallint,
    PRIMARY KEY (Nro_asient));
CREATE INDEX CABAST_by_UsuaCod ON CABAST (UsuaCod);

CREATE TABLE RIGHTS (
    MenuCod smallint, MenuOpt smallint, UsuaCod smallint,
    PRIMARY KEY (MenuCod, MenuOpt, UsuaCod));
CREATE INDEX RIGHTS_by_UsuaCod ON RIGHTS (UsuaCod);

CREATE TABLE KVENTA (
    kventip char(7), kvennro int, LogiWkSt char(10),
    PRIMARY KEY (kventip, kvennro));
CREATE INDEX KVENTA_by_LogiWkSt ON KVENTA (LogiWkSt);

CREATE TABLE PAGOLI (
    PagoTip char(4), PagoNro int, PagoNroLin smallint, PagoSucurs smallint,
    PRIMARY KEY (PagoTip, PagoNro, PagoNroLin));
CREATE INDEX PAGOLI_by_PagoSucurs ON PAGOLI (PagoSucurs);

CREATE TABLE CAJA (
    Nro_asient int, CajaNro int, CajaSucuCr smallint, CajaSucuDe smallint,
    PRIMARY KEY (Nro_asient, CajaNro));
CREATE INDEX CAJA_by_CajaSucuCr ON CAJA (CajaSucuCr);
CREATE INDEX CAJA_by_CajaSucuDe ON CAJA (CajaSucuDe);

CREATE TABLE LINAST (
    Nro_asient int, Nro_renglo int, RengSucu smallint,
    PRIMARY KEY (Nro_asient, Nro_renglo));
CREATE INDEX LINAST_by_RengSucu ON LINAST (RengSucu);

CREATE TABLE LOCALE (
    Cod_local smallint,
    PRIMARY KEY (Cod_local));

CREATE TABLE PROPOS (
    PromNro int, SucuCod smallint,
    PRIMARY KEY (PromNro));
CREATE INDEX PROPOS_by_SucuCod ON PROPOS (SucuCod);

CREATE TABLE CONPRE (
    Con_pre smallint, SucuCod smallint,
    PRIMARY KEY (Con_pre));
CREATE INDEX CONPRE_by_SucuCod ON CONPRE (SucuCod);

CREATE TABLE SISUC (
    Global smallint, SisCod char(3), SucuCod smallint,
    PRIMARY KEY (Global, SisCod, SucuCod));
CREATE INDEX SISUC_by_SucuCod ON SISUC (SucuCod);

CREATE TABLE VTSUC (
    VDTiTip char(5), SucuCod smallint,
    PRIMARY KEY (VDTiTip, SucuCod));
CREATE INDEX VTSUC_by_SucuCod ON VTSUC (SucuCod);

CREATE TABLE RASISU (
    RasiTip char(7), SucuCod smallint,
    PRIMARY KEY (RasiTip, SucuCod));
CREATE INDEX RASISU_by_SucuCod ON RASISU (SucuCod);

CREATE TABLE SPULT (
    SucuCod smallint, PediFch datetime,
    PRIMARY KEY (SucuCod, PediFch));

CREATE TABLE CDSUC (
    CDocuTip char(7), SucuCod smallint,
    PRIMARY KEY (CDocuTip, SucuCod));
CREATE INDEX CDSUC_by_SucuCod ON CDSUC (SucuCod);

CREATE TABLE COSAME (
    Cod_imputa float, RubFecha datetime, SucuCod smallint,
    PRIMARY KEY (Cod_imputa, RubFecha, SucuCod));
CREATE INDEX COSAME_by_SucuCod ON COSAME (SucuCod);

CREATE TABLE DEPOSI (
    Cod_deposi smallint, DepoSucu smallint,
    PRIMARY KEY (Cod_deposi));
CREATE INDEX DEPOSI_by_DepoSucu ON DEPOSI (DepoSucu);

CREATE TABLE PREFCO (
    CPrefCod smallint, CPrefEScal smallint,
    PRIMARY KEY (CPrefCod));
CREATE INDEX PREFCO_by_CPrefEScal ON PREFCO (CPrefEScal);
