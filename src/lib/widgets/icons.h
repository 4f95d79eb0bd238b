#pragma once

#include "lib/arrays/array.h"
#include "lib/widgets/image_list.h"

// The public image list as plain functions. Except for `overlay`, they raise an Error before it exists.

namespace vardel {

const std::vector<KeyedImage>& getImageList();

/// The keys, one a row, and their number. Composed images are listed only on request.
void getIconos(array& keys, int& count, bool includeOverlays = false);

QIcon getIcono(const QString& key);

/// 1 when the list holds the key, trailing blanks aside; otherwise 0.
int existeIcono(const QString& key);

/// Composes the image "background.foreground".
void overlay(const QString& background, const QString& foreground);

/// A length on the screen in 1440ths of an inch. Direction 0 is horizontal, any other vertical.
double convertPixelsToTwips(double pixels, int direction);

} // namespace vardel
