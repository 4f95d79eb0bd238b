-- What SQLite needs after the tables.

-- Readers and the writer do not wait for each other.
PRAGMA journal_mode = WAL;

-- A collation of SQLite ignores either trailing blanks or case. The Windows name is the one column that
-- needs both, so it ignores case and is kept filled to its width, as parameters are.
CREATE TRIGGER fill_new_windows_name AFTER INSERT ON USUARI
BEGIN
    UPDATE USUARI SET UsuaWNom = printf('%!-20s', UsuaWNom) WHERE UsuaCod = new.UsuaCod;
END;
CREATE TRIGGER fill_changed_windows_name AFTER UPDATE OF UsuaWNom ON USUARI
BEGIN
    UPDATE USUARI SET UsuaWNom = printf('%!-20s', UsuaWNom) WHERE UsuaCod = new.UsuaCod;
END;
