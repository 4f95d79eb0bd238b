#pragma once

#include <QByteArray>
#include <QtEndian>

#include <type_traits>

namespace vardel {

/// A text of a record, after its length as a number of the type `Length`.
template <typename Length>
struct Counted {
    QByteArrayView text;
};

/// The shape that the Excel and Lotus files share: records of a type, a length and little-endian fields.
class RecordStream {
public:
    /// Each field takes the size of its C++ type.
    template <typename... Fields>
    void add(quint16 type, const Fields&... fields)
    {
        put(type);
        put(quint16{0});
        const qsizetype start = m_bytes.size();
        (put(fields), ...);
        qToLittleEndian(static_cast<quint16>(m_bytes.size() - start),
                        m_bytes.data() + start - sizeof(quint16));
    }

    const QByteArray& bytes() const { return m_bytes; }

private:
    template <typename Number>
    std::enable_if_t<std::is_arithmetic_v<Number>> put(Number number)
    {
        char bytes[sizeof number];
        qToLittleEndian(number, bytes);
        m_bytes.append(bytes, sizeof number);
    }

    template <typename Length>
    void put(const Counted<Length>& counted)
    {
        put(static_cast<Length>(counted.text.size()));
        put(counted.text);
    }

    void put(QByteArrayView bytes) { m_bytes.append(bytes); }

    QByteArray m_bytes;
};

} // namespace vardel
