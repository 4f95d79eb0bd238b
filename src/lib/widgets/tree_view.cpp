/*
 * Keeps a tree whose nodes are reached by number. m_nodes holds them in the order of adding, and
 * the node at index i carries position i + 1; append() and remove() keep this true and find()
 * relies on it. Operations on a node look it up through find(), which shows a message and gives
 * null for a number out of range, so that they can stop with an empty result.
 */
#include "lib/widgets/tree_view.h"

#include "platform/host/messages.h"
#include "platform/values/error.h"

namespace vardel {
namespace {

void complain(const char* operation, const QString& problem)
{
    messages().warn(QString("zelv.treeview.%1 -> %2").arg(operation, problem));
}

// Goes level by level: the root, its children, then theirs. The vector grows while it is walked,
// so the loop uses an index; push_back could invalidate an iterator.
std::vector<TreeNode*> subtree(TreeNode* root)
{
    std::vector<TreeNode*> nodes{root};
    for (size_t next = 0; next < nodes.size(); ++next) {
        for (int child = 0; child < nodes[next]->childCount(); ++child)
            nodes.push_back(nodes[next]->childNode(child));
    }
    return nodes;
}

} // namespace

TreeNode* treeview::find(const char* operation, int position) const
{
    if (position >= 1 && position <= count())
        return m_nodes[position - 1];
    complain(operation, QString("No existe el nodo %1.").arg(position));
    return nullptr;
}

// A key with a dot is composed on demand: "folder.new.red" splits at the first dot into "folder"
// and "new.red", and the result is looked up under the whole key. An unknown key without a dot
// becomes "none".
QString treeview::usableImageKey(const QString& key)
{
    if (!m_images || m_images->existsimage(key))
        return key;
    if (!key.contains(u'.'))
        return "none";
    m_images->overlay(key.section(u'.', 0, 0), key.section(u'.', 1), key);
    if (!m_images->existsimage(key))
        throw Error(QString("No se puede componer la imagen %1.").arg(key));
    return key;
}

TreeNode& treeview::append(TreeNode* parent, const QString& text, const QString& imageKey,
                           const QString& extra)
{
    if (m_images && !m_icons.contains(imageKey))
        m_icons.insert(imageKey, m_images->getimage(imageKey));
    auto* added = new TreeNode;
    // Taken before push_back, so the position is the node's index in m_nodes plus one.
    added->position = count() + 1;
    added->imageKey = imageKey;
    added->extra = extra;
    added->setText(0, text);
    added->setIcon(0, m_icons.value(imageKey));
    // Without this flag QTreeWidget::editItem() would not open an editor.
    added->setFlags(added->flags() | Qt::ItemIsEditable);
    m_nodes.push_back(added);
    (parent ? parent : m_tree.invisibleRootItem())->addChild(added);
    return *added;
}

void treeview::clear()
{
    // This deletes the nodes, so the pointers in m_nodes must go with them. m_icons stays, and its
    // pictures serve the nodes added later.
    m_tree.clear();
    m_nodes.clear();
    selected = expanded = dropnode = m_lastClicked = replications = 0;
}

int treeview::add(int padre, const QString&, const QString& texto, const QString& icono, const QString& extra,
                  bool bold)
{
    TreeNode* parent = padre == 0 ? nullptr : find("add", padre);
    if (padre != 0 && !parent)
        return 0;
    // usableImageKey() runs before append() is entered, so when it raises an Error no node has
    // been added.
    TreeNode& added = append(parent, texto, usableImageKey(icono), extra);
    if (bold) {
        QFont heavy;
        heavy.setBold(true);
        added.setFont(0, heavy);
    }
    return added.position;
}

int treeview::replicate(int origen, int destino, const QString& raiz)
{
    ++replications;
    TreeNode* source = find("replicate", origen);
    // The target is not looked up when the source is missing, so a call with two bad positions
    // shows one message.
    TreeNode* target = source ? find("replicate", destino) : nullptr;
    if (!target)
        return 0;
    // A target inside the source would keep gaining children that the loop below still has to
    // copy, and the loop would not end.
    if (target->isWithin(source)) {
        complain("replicate", "No se puede copiar un nodo dentro de sí mismo.");
        return 0;
    }

    const auto copy = [this](const TreeNode* original, TreeNode* parent) {
        return &append(parent, original->text(0), original->imageKey, original->extra);
    };
    if (raiz == "S")
        target = copy(source, target);
    // Callers count on the positions that this order gives: the last child's subtree comes first.
    std::vector<std::pair<TreeNode*, TreeNode*>> pending{{source, target}};
    // Take a tree of 5 nodes and a source whose children A and B have one child each, a1 and b1.
    // Without the "S" copy, A gets 6 and B 7; B is popped first, so b1 gets 8 and a1 gets 9.
    while (!pending.empty()) {
        const auto [original, replica] = pending.back();
        pending.pop_back();
        for (int child = 0; child < original->childCount(); ++child)
            pending.emplace_back(original->childNode(child), copy(original->childNode(child), replica));
    }
    return target->position;
}

void treeview::remove(int position)
{
    TreeNode* root = find("remove", position);
    if (!root)
        return;
    // Position 0 marks the nodes to go. The order matters: survivors are renumbered, remembered
    // positions are translated through the still complete m_nodes, and only then is the vector
    // shortened and the subtree deleted.
    for (TreeNode* doomed : subtree(root))
        doomed->position = 0;
    int last = 0;
    for (TreeNode* each : m_nodes) {
        if (each->position != 0)
            each->position = ++last;
    }
    // Each old position finds its node and takes that node's new number. With 2 and 3 removed out
    // of 5, a `selected` of 5 becomes 3, and one of 3 becomes 0.
    for (int* remembered : {&selected, &expanded, &dropnode, &m_lastClicked})
        *remembered = *remembered >= 1 && *remembered <= count() ? m_nodes[*remembered - 1]->position : 0;
    std::erase_if(m_nodes, [](const TreeNode* each) { return each->position == 0; });
    // Deleting the item also takes it out of the tree and deletes its children.
    delete root;
}

void treeview::check(int position, bool ticked, bool down, bool up)
{
    TreeNode* root = find("check", position);
    if (!root)
        return;
    // setTicked() does not go through TreeControl::edit(), so these changes do not come back as
    // tickChanged().
    for (TreeNode* each : down ? subtree(root) : std::vector{root})
        each->setTicked(ticked);
    // Ancestors are cleared but not ticked from here: ticking one child leaves its parent as it
    // was.
    if (up && !ticked) {
        for (TreeNode* ancestor = root->parentNode(); ancestor; ancestor = ancestor->parentNode())
            ancestor->setTicked(false);
    }
}

bool treeview::ischecked(int position) const
{
    const TreeNode* found = find("ischecked", position);
    return found && found->isTicked();
}

void treeview::expand(int position)
{
    if (TreeNode* found = find("expand", position))
        found->setExpanded(true);
}

void treeview::collapse(int position)
{
    if (TreeNode* found = find("collapse", position))
        found->setExpanded(false);
}

void treeview::goTo(int position)
{
    if (const TreeNode* found = find("goto", position))
        m_tree.scrollToItem(found);
}

QString treeview::extra(int position) const
{
    // Position 0 gives an empty text without a message, because draggedText() passes
    // m_lastClicked, which is 0 after a press off the nodes.
    const TreeNode* found = position == 0 ? nullptr : find("extra", position);
    return found ? found->extra : QString{};
}

void treeview::setextra(int position, const QString& value)
{
    if (TreeNode* found = find("setextra", position))
        found->extra = value;
}

QString treeview::getnodetext(int position) const
{
    const TreeNode* found = find("getnodetext", position);
    return found ? found->text(0) : QString{};
}

void treeview::setnodetext(int position, const QString& text)
{
    if (TreeNode* found = find("setnodetext", position))
        found->setText(0, text);
}

QString treeview::getnodeimage(int position) const
{
    const TreeNode* found = find("getnodeimage", position);
    return found ? found->imageKey : QString{};
}

int treeview::nparent(int position) const
{
    // A top-level node has no parent and gives 0, the value that add() takes for the top level.
    const TreeNode* found = find("nparent", position);
    return found && found->parentNode() ? found->parentNode()->position : 0;
}

int treeview::children(int position) const
{
    const TreeNode* found = find("children", position);
    return found ? found->childCount() : 0;
}

int treeview::firstchild(int position) const
{
    const TreeNode* found = find("firstchild", position);
    // Asking a leaf for its first child counts as misuse and shows a message; children() answers 0
    // for it quietly.
    if (found && found->childCount() > 0)
        return found->childNode(0)->position;
    if (found)
        complain("firstchild", QString("El nodo %1 no tiene hijos.").arg(position));
    return 0;
}

} // namespace vardel
