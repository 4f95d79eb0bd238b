/*
 * Exercises the tree through real mouse, key and drop events as well as through direct calls, and
 * compares what it reports with what it holds. Nodes are addressed by position, counted from 1 in
 * the order in which they were added, with 0 for no node. A subclass turns the tree's overridable
 * handlers into a list of short texts, which the fixture empties once the starting tree is built.
 * Complaints about misuse arrive as message boxes, caught by the fixture.
 */
#include "lib/widgets/tree_view.h"

#include "keyboard.h"
#include "platform/values/error.h"
#include "support/printers.h"
#include "support/recorded_messages.h"

#include <QDrag>
#include <QMimeData>
#include <QScrollBar>

namespace vardel::test {
namespace {

class WatchedTree : public treeview {
public:
    QStringList events;
    QString formKeys;

protected:
    void open() override { note("open", expanded); }
    void nodeclick() override { note("click", selected); }
    void noderightclick() override { note("right", selected); }
    void nodedblclick() override { note("double", lastclicked()); }
    void nodecheck() override { note("check", lastclicked()); }
    void drop() override { note("drop " + dropdata, dropnode); }
    // The base class is not called, so a key that the inner tree passes up ends here and can be
    // checked.
    void keyPressEvent(QKeyEvent* event) override { formKeys += event->text(); }

private:
    void note(const QString& event, int position) { events << event + u' ' + QString::number(position); }
};

class TreeView : public testing::Test {
protected:
    // 1 a { 2 b { 4 d }, 3 c { 5 e } }, 6 z
    TreeView()
    {
        // A parent must already have its position when its child is added: d names 2 because b was
        // the second node. The extra value is the text in capitals, so that tests can tell the two
        // apart.
        const std::pair<int, QString> nodes[] = {{0, "a"}, {1, "b"}, {1, "c"}, {2, "d"}, {3, "e"}, {0, "z"}};
        for (const auto& [parent, text] : nodes)
            view->add(parent, "", text, "carpeta", text.toUpper(), true);
        view->resize(300, 300);
        showActive(*view);
        view->tree().expandAll();
        view->events.clear();
    }

    /// By position: the text, then the parent's position.
    QString outline(int from = 1) const
    {
        QStringList nodes;
        for (int position = from; position <= view->count(); ++position)
            nodes << view->getnodetext(position) + QString::number(view->nparent(position));
        return nodes.join(u' ');
    }

    QString ticked() const
    {
        QString texts;
        for (int position = 1; position <= view->count(); ++position)
            texts += view->ischecked(position) ? view->getnodetext(position) : "";
        return texts;
    }

    /// `offset` 10 is on the tick box, and -10 on the branch's arrow.
    QPoint placeOf(int position, int offset = 30) const
    {
        const QRect row = view->tree().visualItemRect(view->node(position));
        return {row.left() + offset, row.center().y()};
    }

    QWidget* viewport() const { return view->tree().viewport(); }

    void dropText(QPoint place, const QString& text) const
    {
        QMimeData content;
        content.setText(text);
        QDragEnterEvent enter{place, Qt::CopyAction, &content, Qt::LeftButton, {}};
        QDropEvent drop{place, Qt::CopyAction, &content, Qt::LeftButton, {}};
        // Qt delivers a drop only where the drag's entry was accepted, so the drop is held back in
        // the same way.
        QApplication::sendEvent(viewport(), &enter);
        if (enter.isAccepted())
            QApplication::sendEvent(viewport(), &drop);
    }

    RecordedMessages shown;
    // The comma operator makes iniciarIconos run before the tree is built. Standing after `shown`,
    // the tree is also destroyed before it.
    std::unique_ptr<WatchedTree> view = (iniciarIconos(), std::make_unique<WatchedTree>());
};

TEST_F(TreeView, ComposesOrReplacesAnImageKeyThatIsNotInTheList)
{
    EXPECT_EQ(view->getnodeimage(view->add(0, "", "x", "carpeta.marca")), "carpeta.marca");
    EXPECT_TRUE(oimagelist()->existsimage("carpeta.marca"));
    // A key without a dot that is not in the list falls back to "none". One with a dot is composed
    // from its parts, and an unknown part throws before any node is added, so the count is 6 + 2.
    EXPECT_EQ(view->getnodeimage(view->add(0, "", "y", "otra")), "none");
    EXPECT_THROW(view->add(0, "", "w", "carpeta.otra"), Error);
    EXPECT_EQ(view->count(), 8);
}

TEST_F(TreeView, ReplicatesTheLastChildsSubtreeFirstWithoutTicksOrBold)
{
    view->check(1, true, true);
    EXPECT_EQ(view->replicate(1, 6, "S"), 7);
    // The children b and c are copied first, as 8 and 9. Then c's subtree comes before b's, so e
    // becomes 10 under 9 and d becomes 11 under 8.
    EXPECT_EQ(outline(7), "a6 b7 c7 e9 d8");
    // With "N" the node itself is not copied: its children go straight under 6, which is also what
    // is returned.
    EXPECT_EQ(view->replicate(1, 6, "N"), 6);
    EXPECT_EQ(outline(12), "b6 c6 e13 d12");
    EXPECT_EQ(view->extra(14), "E");
    EXPECT_EQ(ticked(), "abcde");
    EXPECT_FALSE(view->node(7)->font(0).bold());
    EXPECT_EQ(view->replications, 2);
}

TEST_F(TreeView, MisuseIsReportedAndChangesNothing)
{
    const QString before = outline();
    // Unlike the calls below, asking for the extra value of node 0 gives an empty text and no
    // message.
    EXPECT_EQ(view->extra(0), "");
    EXPECT_EQ(view->replicate(1, 4, "S"), 0);
    EXPECT_EQ(view->replicate(2, 2, "N"), 0);
    EXPECT_EQ(view->add(7, "", "x", ""), 0);
    EXPECT_EQ(view->firstchild(6), 0);
    view->remove(-1);
    EXPECT_EQ(outline(), before);
    EXPECT_EQ(shown.boxTexts(),
              (QStringList{"zelv.treeview.replicate -> No se puede copiar un nodo dentro de sí mismo.",
                           "zelv.treeview.replicate -> No se puede copiar un nodo dentro de sí mismo.",
                           "zelv.treeview.add -> No existe el nodo 7.",
                           "zelv.treeview.firstchild -> El nodo 6 no tiene hijos.",
                           "zelv.treeview.remove -> No existe el nodo -1."}));
}

TEST_F(TreeView, PositionsCloseUpAfterARemoval)
{
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, placeOf(5));
    view->remove(2);
    // Removing b takes its child d along. The rest move up, so the selected e goes from 5 to 3.
    EXPECT_EQ(outline(), "a0 c1 e2 z0");
    EXPECT_EQ(view->selected, 3);
    view->remove(1);
    EXPECT_EQ(view->selected, 0);
    EXPECT_EQ(view->lastclick(), nullptr);
}

TEST_F(TreeView, TicksGoDownAndOnlyTheirClearingGoesUp)
{
    view->check(2, true, true, true);
    // Ticking b reaches down to d but leaves its parent a clear.
    EXPECT_EQ(ticked(), "bd");
    view->check(1, true, true);
    view->setcheckboxes(true);

    QTest::mouseClick(viewport(), Qt::LeftButton, {}, placeOf(3, 10));
    // Without autocheck a click changes one box only: c is cleared while its child e and its
    // parent a stay ticked.
    EXPECT_EQ(ticked(), "abde");
    view->autocheck = true;
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, placeOf(4, 10));
    // With autocheck, clearing d also clears b and a above it, but not e in the other branch.
    EXPECT_EQ(ticked(), "e");
    pressKey(Qt::Key_Home);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(ticked(), "abcde");
    // The ticks set by calling check raised no event; only those made by mouse or keyboard did.
    EXPECT_EQ(view->events.filter("check"), (QStringList{"check 3", "check 4", "check 1"}));
}

TEST_F(TreeView, TellsItsHolderOfClicksKeysAndBranches)
{
    QTest::mouseClick(viewport(), Qt::RightButton, {}, placeOf(2));
    pressKey(Qt::Key_Down);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, placeOf(3, -10));
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, placeOf(1, -10));
    view->goTo(4);
    QTest::mouseDClick(view->windowHandle(), Qt::LeftButton, {}, viewport()->mapTo(view.get(), placeOf(6)));
    pressKey(Qt::Key_Q);
    // Closing c by its arrow is not reported. Closing a hides the selected node 4, and the
    // selection is told as moving to 1. goTo(4) then has only a to open, since b was never closed,
    // and reports no click for 4.
    EXPECT_EQ(view->events, (QStringList{"right 2", "click 4", "click 1", "open 1", "click 6", "double 6"}));
    EXPECT_EQ(view->formKeys, "q");
}

TEST_F(TreeView, DragsTheExtraValueOutAndTakesTextIn)
{
    dropText(placeOf(2), "no");
    view->setdragdrop(true, true);
    // A minute is far longer than the test needs, so a stopped timer can only be the work of the
    // drop.
    view->timer1().start(60'000);
    dropText(placeOf(3), "uno");
    // This point lies below the last row, so the drop is reported with node 0.
    dropText({250, 280}, "dos");
    EXPECT_EQ(view->events, (QStringList{"drop uno 3", "drop dos 0"}));
    EXPECT_FALSE(view->timer1().isActive());

    view->timer1().start(60'000);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, placeOf(4));
    QTest::mouseMove(viewport(), placeOf(4, 32));
    QTest::mouseMove(viewport(), placeOf(6));
    const auto* drag = view->findChild<QDrag*>();
    ASSERT_TRUE(drag);
    // What is dragged is d's extra value, not its text.
    EXPECT_EQ(drag->mimeData()->text(), "D");
    EXPECT_FALSE(view->timer1().isActive());
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, placeOf(6));
}

TEST_F(TreeView, ScrollsWhileItsTimerRuns)
{
    // Six rows would fit in the 300 pixels; thirty more give the scroll bar a range to move in.
    for (int more = 0; more < 30; ++more)
        view->add(0, "", "x", "");
    const QScrollBar* bar = view->tree().verticalScrollBar();
    view->timer1().start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() >= 3; }, 30'000));
    view->scrolldir = -1;
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == 0; }, 30'000));
}

} // namespace
} // namespace vardel::test
