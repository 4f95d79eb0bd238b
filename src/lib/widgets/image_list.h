#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

namespace vardel {

struct KeyedImage {
    QString key;
    QImage picture;
    /// "tmp" for a composed image, otherwise empty.
    QString tag;
};

/// A keyed store of small images for trees and lists. The key "a.b" names image b drawn over image a.
/// It starts with "none", "carpeta", "documento", "marca" and "cruz". No operation fails.
class imagelist {
public:
    /// The images, in the order in which they were added.
    const std::vector<KeyedImage>& smallicons() const { return images(); }

    /// Adds a picture file at the end. An unreadable file or a key in use adds nothing.
    void loadimage(const QString& key, const QString& fileName);
    /// Adds `front` drawn over `base` under `newKey`, unless that key is in use or a part is missing.
    void overlay(const QString& base, const QString& front, const QString& newKey);
    /// The image of that key, composed first where needed; the image "none" when it cannot be had.
    QIcon getimage(const QString& key);
    bool existsimage(const QString& key) const { return find(key) != nullptr; }

private:
    std::vector<KeyedImage>& images() const;
    const KeyedImage* find(const QString& key) const;

    // Filled at the first use, so that creating the list costs the program's start nothing.
    mutable std::vector<KeyedImage> m_images;
};

/// The public image list; null until iniciarIconos() has been called.
std::shared_ptr<imagelist>& oimagelist();

/// Creates the public image list anew.
void iniciarIconos();

} // namespace vardel
