-- What PostgreSQL needs before the tables, to behave as SQL Server does.

-- Ignores case and minds accents. The type char ignores trailing blanks by itself.
-- Spelt in ICU's own keywords: the same collation as the language tag und-u-ks-level2, whose conversion costs
-- every session about 10 ms at its first comparison.
CREATE COLLATION caseless (provider = icu, locale = 'und@colStrength=secondary', deterministic = false);
