/*
 * Checks that pages cloned ahead of time, in small steps, match pages cloned in one go. Expect
 * names the wanted layouts, Work clones them bit by bit, and Take hands a page over, finishing or
 * cloning it on the spot if need be. Pages are compared by their outlines, which leave out text
 * and inline styles.
 */
#include "game/journal/JournalTest.h"
#include "game/journal/pages/PageStock.h"
#include "game/journal/pages/PageTemplates.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

using std::chrono::microseconds;

class PageStockTest : public JournalTest {
protected:
    /// Each element's type, name and classes, depth first.
    static std::vector<std::string> Outline(Element& page) {
        std::vector<std::string> lines;
        for (const Ref<Element>& element : page.FindAll<Element>()) {
            lines.push_back(element->TypeName() + "#" + element->Name() + " " + Join(element->Classes(), "."));
        }
        return lines;
    }

    /// Works until every expected page is done.
    void Finish() {
        // A budget of zero still gets one step done per call, so the loop ends.
        while (m_stock.Work(microseconds(0))) {
        }
    }

    PageStock m_stock;
};

TEST_F(PageStockTest, APageClonedInStepsIsTheOneClonedAtOnce) {
    for (const PageLayout layout : {PageLayout::A4, PageLayout::PageOne, PageLayout::Spacer}) {
        SCOPED_TRACE(Format("Page_{0}", layout));
        m_stock.Expect({layout});
        int steps = 0;
        while (m_stock.Work(microseconds(0))) {
            ++steps;
        }
        const Ref<Markup> markup = PageTemplates::Find(layout);
        ASSERT_TRUE(markup);
        // Finding the template, then one part a call.
        EXPECT_EQ(steps, markup->PartCount());
        const std::shared_ptr<Element> stocked = m_stock.Take(layout);
        EXPECT_EQ(stocked->Name(), Format("Page_{0}", layout));
        EXPECT_EQ(Outline(*stocked), Outline(*PageTemplates::Create(layout)));
    }
}

TEST_F(PageStockTest, TakingFinishesAStartedPageOrClonesOneNow) {
    // One step only begins the first page. The third page taken was never expected and must still
    // come out whole.
    m_stock.Expect({PageLayout::A4, PageLayout::A4});
    m_stock.Work(microseconds(0));
    const std::vector<std::string> whole = Outline(*PageTemplates::Create(PageLayout::A4));
    const std::shared_ptr<Element> first = m_stock.Take(PageLayout::A4);
    const std::shared_ptr<Element> second = m_stock.Take(PageLayout::A4);
    const std::shared_ptr<Element> third = m_stock.Take(PageLayout::A4);
    for (const auto& page : {first, second, third}) {
        EXPECT_EQ(Outline(*page), whole);
    }
    EXPECT_NE(first, second);
    EXPECT_FALSE(m_stock.HasWork());
}

TEST_F(PageStockTest, ExpectingKeepsTheWantedPagesAndLetsTheOthersGo) {
    m_stock.Expect({PageLayout::A4, PageLayout::PageOne});
    Finish();
    m_stock.Expect({PageLayout::PageOne});
    EXPECT_FALSE(m_stock.HasWork());
    // PageOne is still in stock; the work is for A4, which the shorter list let go.
    m_stock.Expect({PageLayout::A4, PageLayout::PageOne});
    EXPECT_TRUE(m_stock.HasWork());
    Finish();
    m_stock.Clear();
    m_stock.Expect({PageLayout::PageOne});
    EXPECT_TRUE(m_stock.HasWork());
}

TEST_F(PageStockTest, ABrokenTemplateFailsWhenThePageIsTakenAsWhenItIsStocked) {
    // The slider's value is not a number, so cloning fails partway. Take must throw too, not hand
    // out a half-made page.
    AddAsset("journal/pages/Page_Spacer.xml", "<UI><Element/><Slider value='lots'/></UI>");
    m_stock.Expect({PageLayout::Spacer});
    EXPECT_THROW(Finish(), ContentError);
    EXPECT_THROW(m_stock.Take(PageLayout::Spacer), ContentError);
}

} // namespace
} // namespace Tovemark::Games::Brantlow::UI
