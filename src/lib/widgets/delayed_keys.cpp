#include "lib/widgets/delayed_keys.h"

#include "platform/office/dialogs.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>

#include <optional>

namespace vardel {
namespace {

struct Key {
    int code;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

Key characterKey(const QString& character)
{
    switch (character.front().unicode()) {
    case u'\r':
    case u'\n':
        return {Qt::Key_Return, "\r"};
    case u'\t':
        return {Qt::Key_Tab, character};
    case u'\b':
        return {Qt::Key_Backspace, character};
    case u'\x1b':
        return {Qt::Key_Escape, character};
    default:
        return {character.front().toUpper().unicode(), character};
    }
}

std::optional<Key> namedKey(const QString& name)
{
    static const QHash<QString, QString> characters{{"ENTER", "\r"},  {"TAB", "\t"},   {"BACKSPACE", "\b"},
                                                    {"ESC", "\x1b"},  {"LBRACE", "{"}, {"RBRACE", "}"},
                                                    {"SPACEBAR", " "}};
    static const QHash<QString, int> codes{
        {"BACKTAB", Qt::Key_Backtab}, {"INS", Qt::Key_Insert},     {"DEL", Qt::Key_Delete},
        {"HOME", Qt::Key_Home},       {"END", Qt::Key_End},        {"PGUP", Qt::Key_PageUp},
        {"PGDN", Qt::Key_PageDown},   {"LEFTARROW", Qt::Key_Left}, {"RIGHTARROW", Qt::Key_Right},
        {"UPARROW", Qt::Key_Up},      {"DNARROW", Qt::Key_Down}};

    if (characters.contains(name))
        return characterKey(characters[name]);
    if (codes.contains(name))
        return Key{codes[name]};
    if (const int number = name.mid(1).toInt(); name.startsWith(u'F') && number >= 1 && number <= 12)
        return Key{Qt::Key_F1 + number - 1};
    return std::nullopt;
}

/// The key that the text between a pair of braces stands for.
std::optional<Key> bracedKey(const QString& label)
{
    static const QHash<QString, Qt::KeyboardModifier> modifierNames{
        {"CTRL", Qt::ControlModifier}, {"ALT", Qt::AltModifier}, {"SHIFT", Qt::ShiftModifier}};

    QStringList parts = label.toUpper().split(u'+');
    const QString name = parts.takeLast();
    std::optional<Key> key = name.size() == 1 && !parts.isEmpty() ? characterKey(name) : namedKey(name);
    for (const QString& part : parts) {
        if (!key || !modifierNames.contains(part))
            return std::nullopt;
        key->modifiers |= modifierNames[part];
        if (part != "SHIFT")
            key->text.clear();
    }
    return key;
}

QList<Key> keysOf(const QString& sequence)
{
    static const QRegularExpression piece{R"(\{([^{}]+)\}|\r\n|.)",
                                          QRegularExpression::DotMatchesEverythingOption};
    QList<Key> keys;
    for (const QRegularExpressionMatch& match : piece.globalMatch(sequence)) {
        if (match.capturedLength(1) == 0) {
            keys << characterKey(match.captured());
        } else if (const auto key = bracedKey(match.captured(1))) {
            keys << *key;
        } else {
            for (const QChar character : match.captured())
                keys << characterKey(character);
        }
    }
    return keys;
}

QWidget* keyboardTarget()
{
    // A dialog that has just opened takes the keys before the window system has made it active.
    for (QWidget* window : {QApplication::activePopupWidget(), QApplication::activeModalWidget(),
                            QApplication::activeWindow(), dialogParent()}) {
        if (window)
            return window->focusWidget() ? window->focusWidget() : window;
    }
    return nullptr;
}

void strike(const Key& key)
{
    const QPointer target = keyboardTarget();
    // Shortcuts work only in the active window, and the window system may not have caught up yet.
    if (target && !QApplication::activePopupWidget())
        QApplication::setActiveWindow(target->window());
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event{type, key.code, key.modifiers, key.text};
        if (target)
            QApplication::sendEvent(target, &event);
    }
}

/// Hands out one key each time the program waits for the user. So a key that opens a window leaves the
/// next ones to that window, and none arrives during a long step, which would ignore it.
class KeyboardBuffer : public QObject {
public:
    static void type(const QList<Key>& keys)
    {
        static auto* buffer = new KeyboardBuffer;
        buffer->m_keys << keys;
    }

private:
    KeyboardBuffer() : QObject(qApp)
    {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (!m_keys.isEmpty())
                QMetaObject::invokeMethod(
                    this, [key = m_keys.takeFirst()] { strike(key); }, Qt::QueuedConnection);
        });
    }

    QList<Key> m_keys;
};

} // namespace

zelvtimer::zelvtimer()
{
    m_timer.callOnTimeout([this] {
        stop();
        KeyboardBuffer::type(keysOf(m_keys));
    });
}

void zelvtimer::start(const QString& keys, int milliseconds)
{
    stop();
    m_keys = keys;
    m_waiting = true;
    if (milliseconds > 0)
        m_timer.start(milliseconds);
}

void zelvtimer::stop()
{
    m_timer.stop();
    m_waiting = false;
}

} // namespace vardel
