-- A small business to try the program on. days_ago(n) is the start of the day n days before today.

INSERT INTO EMPRES (Cod_empres, Des_empres) VALUES (0, 'Ferretería El Ñandú S.R.L.');

INSERT INTO SUCU (SucuCod, SucuCnfTMO, SucuNom, SucuDir, SucuTel, SucuRuc, SucuFProPa, SucuCDGI) VALUES
    (1, 'S', 'CASA CENTRAL', 'AV. 18 DE JULIO 1450, MONTEVIDEO', '2900 0101', '219999990019', 'C:\VARDEL', 1),
    (2, 'N', 'POCITOS', 'BV. ESPAÑA 2810, MONTEVIDEO', '2700 0102', '219999990019', '', 2),
    (3, 'N', 'PAYSANDÚ', 'LEANDRO GÓMEZ 1120, PAYSANDÚ', '4720 0103', '219999990019', '', 3),
    (4, 'N', 'PIRIÁPOLIS', 'RAMBLA DE LOS ARGENTINOS 980', '4430 0104', '219999990019', '', 4),
    (5, 'N', 'PEÑAROL', 'CAMINO CASAVALLE 5230, MONTEVIDEO', '2350 0105', '219999990019', '', 5);

INSERT INTO LOGIN (LogiWkSt, WkStDesc, WkstUsua, SucuCod, WkstRemoto) VALUES
    ('CAJA1', 'CAJA 1 DEL SALÓN', 2, 1, ''),
    ('CAJA2', 'CAJA 2 DEL SALÓN', 3, 1, ''),
    ('CONTADURIA', 'CONTADURÍA', 4, 1, ''),
    ('DEPOSITO', 'DEPÓSITO Y EXPEDICIÓN', 9, 1, ''),
    ('GERENCIA', 'GERENCIA', 8, 1, ''),
    ('PAYSANDU1', 'MOSTRADOR DE PAYSANDÚ', 7, 3, 'S'),
    ('PIRIA1', 'MOSTRADOR DE PIRIÁPOLIS', 0, 4, 'S'),
    ('POCITOS1', 'CAJA DE POCITOS', 5, 2, 'S'),
    ('POCITOS2', 'MOSTRADOR DE POCITOS', 6, 2, 'S'),
    ('TALLER', 'TALLER DE CERRAJERÍA', 0, 1, '');

INSERT INTO ESCALA (EscaCod, EscaDes, EscaHFech, EscaDFech) VALUES
    (1, 'Cajeros y vendedores', days_ago(180), days_ago(-185)),
    (2, 'Administración', days_ago(180), days_ago(-185)),
    (3, 'Depósito y logística', days_ago(90), days_ago(-275));

-- A user without a scale has step 0.00 of scale 0, so that pair must exist.
INSERT INTO ESCALON (EscaCod, Escalon, EscaPct, EscaMontoM, EscaMontoU) VALUES
    (0, 0.00, 0.00, 0, 0),
    (1, 1.00, 0.00, 32500, 810),
    (1, 1.50, 2.50, 35800, 895),
    (1, 2.00, 5.00, 39400, 985),
    (1, 3.00, 7.25, 44100, 1100),
    (2, 1.00, 0.00, 48000, 1200),
    (2, 2.00, 10.00, 67500, 1690),
    (3, 1.00, 0.00, 31000, 775),
    (3, 2.00, 4.75, 36200, 905);

-- Each password is the user's name, scrambled with the default settings.
INSERT INTO USUARI (UsuaCod, UsuaPwd, UsuaNom, UsuaNoLogi, UsuaFecBaj, UsuaWNom, UsuaDefSuc, UsuaWkSt,
                    EscaCod, Escalon) VALUES
    (1, 'ÓÕÐÅÒÖÉÓÏÒ', 'SUPERVISOR', '', '1753-01-01 00:00:00.000', 'supervisor', 1, '', 0, 0.00),
    (2, 'ÍÁÒMÁ     ', 'MARÍA', '', '1753-01-01 00:00:00.000', 'mperez', 1, 'CAJA1', 1, 1.00),
    (3, 'ÊÏÓI      ', 'JOSÉ', '', '1753-01-01 00:00:00.000', 'jrodriguez', 1, 'CAJA2', 1, 2.00),
    (4, 'ÎZQÅÚ     ', 'NÚÑEZ', 'S', '1753-01-01 00:00:00.000', 'anunez', 1, 'CONTADURIA', 2, 1.00),
    (5, 'ÌÕÃMÁ     ', 'LUCÍA', '', '1753-01-01 00:00:00.000', 'lfernandez', 2, 'POCITOS1', 1, 1.50),
    (6, 'ÍÁÒÔMÎ    ', 'MARTÍN', '', '1753-01-01 00:00:00.000', 'msilva', 2, 'POCITOS2', 1, 1.00),
    (7, 'ÉQÁËÉ     ', 'IÑAKI', '', '1753-01-01 00:00:00.000', 'ietcheverry', 3, 'PAYSANDU1', 3, 1.00),
    (8, 'ÓÏÆMÁ     ', 'SOFÍA', '', '1753-01-01 00:00:00.000', 'sgonzalez', 1, 'GERENCIA', 2, 2.00),
    (9, 'ÒÁÍSÎ     ', 'RAMÓN', 'S', '1753-01-01 00:00:00.000', 'rolivera', 1, 'DEPOSITO', 3, 2.00),
    (10, 'ÖÁÌÅÎÔÉÎÁ ', 'VALENTINA', '', '1753-01-01 00:00:00.000', 'vcabrera', 4, '', 1, 1.00),
    (11, 'ÁÎÄÒIÓ    ', 'ANDRÉS', '', '1753-01-01 00:00:00.000', 'apena', 3, '', 0, 0.00),
    (12, 'ÂÅÇÏQÁ    ', 'BEGOÑA', '', days_ago(90), 'bacosta', 2, '', 1, 2.00),
    (13, 'ÔÁÂÁÒI    ', 'TABARÉ', '', '1753-01-01 00:00:00.000', '', 1, '', 0, 0.00);

-- Users 1 to 8 leave four rows on every fifth day of the last 400: 324 rows each.
INSERT INTO AUDITO (AudiFecha, AudiHora, UsuaCod, LogiWkSt, AudiTexto)
WITH RECURSIVE
    days (back) AS (SELECT 0 UNION ALL SELECT back + 5 FROM days WHERE back < 400),
    events (minutes, what) AS (VALUES
        ('08:30', 'Inicio de sesión'),
        ('10:15', 'Modificó el precio del artículo «Caño de PVC 40 mm»'),
        ('14:45', 'Anuló una factura del cliente Muñoz Hnos.'),
        ('18:00', 'Cierre de sesión'))
SELECT days_ago(back), minutes || ':0' || UsuaCod, UsuaCod,
       CASE WHEN UsuaWkSt = '' THEN 'GERENCIA' ELSE rtrim(UsuaWkSt) END, what
FROM days, events, USUARI
WHERE UsuaCod <= 8;

-- Rows of the other programs, each of which refuses a deletion.
INSERT INTO RIGHTS (MenuCod, MenuOpt, UsuaCod) VALUES (1, 1, 1), (4, 2, 9);
INSERT INTO DEPOSI (Cod_deposi, DepoSucu) VALUES (1, 1);
INSERT INTO PREFCO (CPrefCod, CPrefEScal) VALUES (1, 2);
