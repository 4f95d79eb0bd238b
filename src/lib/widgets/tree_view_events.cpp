// What the tree view makes of the user's clicks, keys and drags.

#include "lib/widgets/tree_view.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace vardel {

treeview::treeview(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout{this};
    layout->setContentsMargins({});
    layout->addWidget(&m_tree);
    m_tree.setObjectName("tree");
    setFocusProxy(&m_tree);

    connect(&m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        // Set before open() is called, so that an override can read which node it was.
        expanded = static_cast<TreeNode*>(item)->position;
        open();
    });
    connect(&m_tree, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { collapsed(*static_cast<TreeNode*>(item)); });
    m_scrollTimer.callOnTimeout([this] {
        // dragEnded() leaves the interval at 0, so a timer started again without a new interval
        // stops at its first tick and does not scroll.
        if (m_scrollTimer.interval() == 0)
            m_scrollTimer.stop();
        else
            m_tree.verticalScrollBar()->triggerAction(scrolldir == -1 ? QScrollBar::SliderSingleStepSub
                                                                      : QScrollBar::SliderSingleStepAdd);
    });
}

void treeview::setdragdrop(bool source, bool target)
{
    m_tree.setDragEnabled(source);
    m_tree.setAcceptDrops(target);
    // A scroll area receives its drops through the viewport, so that must accept them too.
    m_tree.viewport()->setAcceptDrops(target);
}

void treeview::mousePressed(TreeNode* pressed, Qt::MouseButton button)
{
    m_lastClicked = pressed ? pressed->position : 0;
    // Qt numbers the left button 1 and the right one 2. nodeChosen() reads this value when the
    // button is released.
    lastbutton = static_cast<int>(button);
}

void treeview::nodeChosen(TreeNode& chosen)
{
    selected = chosen.position;
    // Another button, such as the middle one, changes `selected` but calls neither hook.
    if (lastbutton == Qt::LeftButton)
        nodeclick();
    else if (lastbutton == Qt::RightButton)
        noderightclick();
}

void treeview::collapsed(TreeNode& closed)
{
    // A selection that would go out of sight moves to the node that hides it.
    const TreeNode* current = m_tree.currentNode();
    // isWithin() also holds for `closed` itself, so collapsing the selected node calls nodeclick()
    // too.
    if (!current || !current->isSelected() || !current->isWithin(&closed))
        return;
    m_tree.setCurrentItem(&closed);
    selected = closed.position;
    nodeclick();
}

void treeview::tickChanged(TreeNode& changed)
{
    // Set before the hook, which finds the node through lastclick().
    m_lastClicked = changed.position;
    if (autocheck)
        check(changed.position, changed.isTicked(), true, true);
    nodecheck();
}

void treeview::dragEnded()
{
    m_scrollTimer.stop();
    m_scrollTimer.setInterval(0);
}

void treeview::dropped(TreeNode* target, const QString& text)
{
    // A drag that began elsewhere does not pass through startDrag(), so the scrolling is stopped
    // here. For the tree's own drags dragEnded() runs a second time, which changes nothing.
    dragEnded();
    dropnode = target ? target->position : 0;
    dropdata = text;
    drop();
}

} // namespace vardel
