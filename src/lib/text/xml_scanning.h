#pragma once

#include <QByteArray>

// Cuts pieces out of an XML document by plain, case-sensitive search, so that the bytes come back exactly
// as they were written, in whatever encoding. Nothing is parsed: a prefix is part of a name, entities stay
// as they are, and comments and CDATA sections are text like any other.
//
// An element opens with "<name " or "<name>" and closes with "</name>". Counts and levels start at 1.
// Whatever is not found gives the empty text. Each call is one pass that copies only its result.

namespace vardel {

/// The n-th element of that name, with its tags; an opening that is never closed comes back alone.
/// The two forms of opening are counted apart: it is the n-th "<name ", or else the n-th "<name>".
QByteArray gettoken(QByteArrayView text, QByteArrayView name, int n);

/// The content of the element that the last closing tag closes; meant for a result of gettoken.
/// The opening tag is taken to have no attributes: <a k='1'>v</a> gives k='1'>v.
QByteArray getValue(QByteArrayView element);

/// The element of that name, opened with attributes, that lies `level` levels around the first `key`.
QByteArray getEnvToken(QByteArrayView text, QByteArrayView key, QByteArrayView name, int level);

/// 1 plus the number of openings of that name, in whichever of the two forms is the more frequent.
int getDepth(QByteArrayView text, QByteArrayView name);

/// Up to the n-th closing tag after the first `key`, from the last opening of that name before the key.
QByteArray getOutToken(QByteArrayView text, QByteArrayView key, int n);

/// From the last "<name" before the n-th `key` through the first "</name>" after it.
QByteArray getNextToken(QByteArrayView text, QByteArrayView key, int n, QByteArrayView name);

/// The value in double quotes that follows `key`, which is written with its equals sign: "Id=".
QByteArray getInToken(QByteArrayView text, QByteArrayView key);

} // namespace vardel
