-- What PostgreSQL needs before the tables, to behave as SQL Server does.

-- Ignores case and minds accents. The type char ignores trailing blanks by itself.
CREATE COLLATION caseless (provider = icu, locale = 'und-u-ks-level2', deterministic = false);
