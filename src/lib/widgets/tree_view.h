#pragma once

#include "lib/widgets/image_list.h"
#include "lib/widgets/tree_control.h"

#include <QTimer>

namespace vardel {

/// A tree whose nodes are addressed by position: they count from 1 in the order in which they were added,
/// and close up when some are removed. Position 0 is no node. A form derives from it to fill in the hooks.
///
/// A misused operation shows a message box, changes nothing and gives an empty result.
class treeview : public QWidget, private TreeControl::Listener {
public:
    /// Takes its pictures from the public image list; while there is none, nodes have no pictures.
    explicit treeview(QWidget* parent = nullptr);

    void clear();
    /// Adds the last child of `padre`, or of the top level, and gives its position; `clave` is not used.
    /// An unknown `icono` shows "none"; a composed one that lacks a part raises an Error.
    int add(int padre, const QString& clave, const QString& texto, const QString& icono,
            const QString& extra = {}, bool bold = false);
    /// Copies the texts, pictures and extra values under `origen` to `destino`. With `raiz` "S" they go under
    /// a copy of `origen` itself. Gives the node that received them, which must be outside the subtree.
    int replicate(int origen, int destino, const QString& raiz);
    /// Removes the node with its subtree.
    void remove(int position);

    /// With `down` the subtree takes the same tick; with `up`, clearing it clears every ancestor's.
    void check(int position, bool ticked, bool down = false, bool up = false);
    bool ischecked(int position) const;
    void expand(int position);
    void collapse(int position);
    /// Opens the ancestors and scrolls until the node is visible.
    void goTo(int position);

    /// The tree view stays its owner.
    TreeNode* node(int position) const { return find("node", position); }
    QString extra(int position) const;
    void setextra(int position, const QString& value);
    QString getnodetext(int position) const;
    void setnodetext(int position, const QString& text);
    QString getnodeimage(int position) const;
    int nparent(int position) const;
    int children(int position) const;
    int firstchild(int position) const;
    int count() const { return static_cast<int>(m_nodes.size()); }
    int listcount() const { return count(); }

    /// A drag carries the node's extra value as text.
    void setdragdrop(bool source, bool target);
    bool dndsource() const { return m_tree.dragEnabled(); }
    bool dnddest() const { return m_tree.acceptDrops(); }
    bool checkboxes() const { return m_tree.showsBoxes(); }
    void setcheckboxes(bool shown) { m_tree.showBoxes(shown); }
    /// A label is edited only on request: tree().editItem(node(position)).
    TreeControl& tree() { return m_tree; }
    /// Scrolls a line at each tick. The holder starts it; a drop or the end of a drag stops it.
    QTimer& timer1() { return m_scrollTimer; }

    /// Whether a tick that the user changes goes down and up as in check().
    bool autocheck = false;
    /// -1 scrolls up, any other value down.
    int scrolldir = 0;

    // What happened last. The positions follow their nodes through a removal.
    int selected = 0;
    int expanded = 0;
    int dropnode = 0;
    QString dropdata;
    /// 1 left (or a key), 2 right.
    int lastbutton = 1;
    int replications = 0;
    /// The node under the last mouse press, or whose tick last changed.
    TreeNode* lastclick() const { return m_lastClicked ? node(m_lastClicked) : nullptr; }
    int lastclicked() const { return m_lastClicked; }

protected:
    /// `expanded` was opened.
    virtual void open() {}
    /// `selected` was clicked, reached with the keyboard, or collapsed.
    virtual void nodeclick() {}
    virtual void noderightclick() {}
    virtual void nodedblclick() {}
    /// The user changed the tick of lastclick().
    virtual void nodecheck() {}
    /// `dropdata` was dropped on `dropnode`.
    virtual void drop() {}

private:
    void mousePressed(TreeNode* pressed, Qt::MouseButton button) override;
    void keyPressed() override { lastbutton = 1; }
    void nodeChosen(TreeNode& chosen) override;
    void doubleClicked() override { nodedblclick(); }
    void tickChanged(TreeNode& changed) override;
    QString draggedText() override { return extra(m_lastClicked); }
    void dragEnded() override;
    void dropped(TreeNode* target, const QString& text) override;
    void collapsed(TreeNode& closed);

    /// Null, after the message, when there is no such node.
    TreeNode* find(const char* operation, int position) const;
    TreeNode& append(TreeNode* parent, const QString& text, const QString& imageKey, const QString& extra);
    QString usableImageKey(const QString& key);

    TreeControl m_tree{*this, this};
    QTimer m_scrollTimer;
    std::shared_ptr<imagelist> m_images = oimagelist();
    /// So that the nodes of one key share their picture.
    QHash<QString, QIcon> m_icons;
    /// By position.
    std::vector<TreeNode*> m_nodes;
    int m_lastClicked = 0;
};

} // namespace vardel
