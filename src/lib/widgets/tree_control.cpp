/*
 * Translates Qt's mouse, keyboard and drag events into calls on a Listener, naming the node
 * concerned. A pressed or ticked node is noted as a persistent index and reported after Qt's own
 * handler has run. TreeNode stores its tick itself and offers it as a check state only while the
 * tree shows boxes.
 */
#include "lib/widgets/tree_control.h"

#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>

#include <utility>

namespace vardel {

void TreeNode::setTicked(bool ticked)
{
    m_ticked = ticked;
    emitDataChanged();
}

// Climbs from this node towards the top. A node is within itself, and a null `root` gives false,
// since the climb then ends on null.
bool TreeNode::isWithin(const TreeNode* root) const
{
    const TreeNode* node = this;
    while (node && node != root)
        node = node->parentNode();
    return node != nullptr;
}

QVariant TreeNode::data(int column, int role) const
{
    if (role != Qt::CheckStateRole)
        return QTreeWidgetItem::data(column, role);
    const auto* tree = static_cast<const TreeControl*>(treeWidget());
    // treeWidget() is null until the node is in a tree. An invalid value, unlike Unchecked, makes
    // Qt draw no box.
    return tree && tree->showsBoxes() ? QVariant{m_ticked ? Qt::Checked : Qt::Unchecked} : QVariant{};
}

void TreeNode::setData(int column, int role, const QVariant& value)
{
    // The base class would keep the check state in its own data; diverting it leaves m_ticked as
    // the one copy.
    if (role == Qt::CheckStateRole)
        setTicked(value.toInt() == Qt::Checked);
    else
        QTreeWidgetItem::setData(column, role, value);
}

TreeControl::TreeControl(Listener& listener, QWidget* parent) : QTreeWidget(parent), m_listener(listener)
{
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    // Unlike the mouse event, this does not come for a press on a branch's arrow.
    connect(this, &QTreeWidget::pressed, this, [this](const QModelIndex& index) { m_pressed = index; });
}

void TreeControl::showBoxes(bool shown)
{
    m_showsBoxes = shown;
    doItemsLayout();
}

void TreeControl::mousePressEvent(QMouseEvent* event)
{
    // Cleared before the base handler runs, because that handler emits pressed() and so sets the
    // index anew.
    m_pressed = QModelIndex{};
    m_listener.mousePressed(nodeAt(event->position()), event->button());
    QTreeWidget::mousePressEvent(event);
}

void TreeControl::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    // A click counts only when the button comes up over the node that was pressed. If the node was
    // removed meanwhile, the persistent index is invalid and nodeOf() gives null.
    TreeNode* node = nodeOf(std::exchange(m_pressed, QModelIndex{}));
    if (node && node == nodeAt(event->position()))
        m_listener.nodeChosen(*node);
    reportTick();
}

void TreeControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    m_listener.doubleClicked();
}

void TreeControl::keyPressEvent(QKeyEvent* event)
{
    m_listener.keyPressed();
    // Only its address is compared afterwards, so a key that leaves the current node unchanged
    // reports no choice.
    const TreeNode* before = currentNode();
    QTreeWidget::keyPressEvent(event);
    if (currentNode() && currentNode() != before)
        m_listener.nodeChosen(*currentNode());
    reportTick();
    // The form that holds the tree gets every character too.
    if (!event->text().isEmpty())
        event->ignore();
}

// Qt toggles a tick box from within edit(), so comparing the check state before and after shows
// whether this call did it. A tick set through setTicked() does not pass here and is not reported.
bool TreeControl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const QVariant before = index.data(Qt::CheckStateRole);
    const bool handled = QTreeWidget::edit(index, trigger, event);
    if (index.data(Qt::CheckStateRole) != before)
        m_ticked = index;
    return handled;
}

void TreeControl::reportTick()
{
    if (TreeNode* node = nodeOf(std::exchange(m_ticked, QModelIndex{})))
        m_listener.tickChanged(*node);
}

void TreeControl::highlight(TreeNode* node)
{
    selectionModel()->select(node ? indexFromItem(node) : currentIndex(),
                             QItemSelectionModel::ClearAndSelect);
}

void TreeControl::startDrag(Qt::DropActions)
{
    // The press has become a drag, so a later release must not report it as a click.
    m_pressed = QModelIndex{};
    auto* content = new QMimeData;
    content->setText(m_listener.draggedText());
    auto* drag = new QDrag{this};
    drag->setMimeData(content);
    // exec() returns when the drag is over, so a drop on this same tree is handled before
    // dragEnded().
    drag->exec(Qt::CopyAction);
    highlight(nullptr);
    m_listener.dragEnded();
}

void TreeControl::dragEnterEvent(QDragEnterEvent* event)
{
    // Always as a copy: a source that was told of a move would delete what it offered.
    event->setDropAction(Qt::CopyAction);
    // A drag without text is turned away here, which is why dropEvent() reads the text without
    // checking.
    event->setAccepted(event->mimeData()->hasText());
}

void TreeControl::dragMoveEvent(QDragMoveEvent* event)
{
    highlight(nodeAt(event->position()));
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TreeControl::dragLeaveEvent(QDragLeaveEvent*)
{
    highlight(nullptr);
}

// The base class is not called, so Qt does not insert or move items itself; the listener decides
// what the text does. Off the nodes `node` is null, and the highlight returns to the current one.
void TreeControl::dropEvent(QDropEvent* event)
{
    TreeNode* node = nodeAt(event->position());
    highlight(node);
    event->setDropAction(Qt::CopyAction);
    event->accept();
    m_listener.dropped(node, event->mimeData()->text());
}

} // namespace vardel
