#pragma once

#include <QPersistentModelIndex>
#include <QTreeWidget>

namespace vardel {

/// A node of a tree view. It keeps its tick while the tree shows no boxes.
class TreeNode : public QTreeWidgetItem {
public:
    int position = 0;
    QString imageKey;
    QString extra;

    bool isTicked() const { return m_ticked; }
    void setTicked(bool ticked);
    TreeNode* parentNode() const { return static_cast<TreeNode*>(parent()); }
    TreeNode* childNode(int index) const { return static_cast<TreeNode*>(child(index)); }
    /// Whether this is `root` or lies under it.
    bool isWithin(const TreeNode* root) const;

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;

private:
    bool m_ticked = false;
};

/// The control inside a tree view: it turns Qt's events into what the user did to which node.
class TreeControl : public QTreeWidget {
public:
    /// A node is null where the mouse was off the nodes.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void mousePressed(TreeNode* node, Qt::MouseButton button) = 0;
        virtual void keyPressed() = 0;
        /// By a click or by the keyboard.
        virtual void nodeChosen(TreeNode& node) = 0;
        virtual void doubleClicked() = 0;
        virtual void tickChanged(TreeNode& node) = 0;
        virtual QString draggedText() = 0;
        virtual void dragEnded() = 0;
        virtual void dropped(TreeNode* node, const QString& text) = 0;
    };

    TreeControl(Listener& listener, QWidget* parent);

    bool showsBoxes() const { return m_showsBoxes; }
    void showBoxes(bool shown);
    TreeNode* currentNode() const { return static_cast<TreeNode*>(currentItem()); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TreeNode* nodeAt(QPointF place) const { return static_cast<TreeNode*>(itemAt(place.toPoint())); }
    TreeNode* nodeOf(const QModelIndex& index) const { return static_cast<TreeNode*>(itemFromIndex(index)); }
    /// Marks a node, or the current one when it is null, without making it current.
    void highlight(TreeNode* node);
    void reportTick();

    Listener& m_listener;
    bool m_showsBoxes = false;
    // Reported only once Qt has done with the event, since a listener may remove the node.
    QPersistentModelIndex m_pressed;
    QPersistentModelIndex m_ticked;
};

} // namespace vardel
