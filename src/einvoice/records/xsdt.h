#pragma once

#include <QString>

#include <memory>

namespace vardel::xml {
class Element;
}

namespace vardel::records {

struct RecordClass;

/// The element in which a holder places a member record, or each item of a member collection: a literal,
/// whose characters the name shares.
struct PlacedAs {
    QStringView element;

    QString name() const
    {
        return QString{QString::DataPointer::fromRawData(element.utf16(), element.size())};
    }
};

/// How FromXml ended. Unless it is `Read`, the record is as it was.
enum class XmlFile { Missing, NotXml, Read };

/// The base of every record class: writes, reads, copies and empties the members that the class declares.
///
/// A value is empty when it is 0 or a text of nothing but blanks, tabs and line ends.
class xsdt {
public:
    /// The record's element. It starts as the class's own; a holder or a collection replaces it.
    QString _xmlname;

    virtual ~xsdt() = default;

    const RecordClass& recordClass() const { return *m_class; }
    /// The namespace that toXml declares.
    QString _xmlnspace() const;
    /// The class key, which the class's rows of `_sdtdata` carry.
    QString _sdtid() const;

    /// Whether every member is empty.
    bool esNulo() const;
    void Clear();
    /// Copies the members, but not `_xmlname`. Records of a collection go after those that the target holds.
    /// Raises an Error when the target is of another class.
    void CopyTo(xsdt& target) const;
    std::unique_ptr<xsdt> clone() const;
    /// An empty record of the same class.
    std::unique_ptr<xsdt> New() const;

    /// The record as a document, in UTF-8. Empty without an `_xmlname`.
    QByteArray toXml() const;
    /// The record as one element, as its holder writes it. Empty without an `_xmlname`.
    QByteArray toString() const;

    /// Reads a file's document element, whatever its name. The record's own texts and numbers take the last
    /// value that the file has for them; its member records are read as by FromNode.
    XmlFile FromXml(const QString& path);
    /// Fills the texts and numbers that are still empty, and adds to the collections.
    void FromNode(const xml::Element& element);

protected:
    xsdt(const RecordClass& recordClass, PlacedAs place) : _xmlname(place.name()), m_class(&recordClass) {}
    // The element name belongs to the record's place: neither a move from it nor an assignment changes it.
    xsdt(const xsdt&) = default;
    xsdt& operator=(const xsdt&) noexcept { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

private:
    const RecordClass* m_class;
};

} // namespace vardel::records
