#include "einvoice/xml/canonical_form.h"

#include <gtest/gtest.h>

namespace vardel::xml {
namespace {

std::optional<std::vector<QByteArray>> formsOf(const std::vector<QByteArray>& elements)
{
    const std::vector<QByteArrayView> views(elements.begin(), elements.end());
    return canonicalForms(views);
}

// The forms of several elements are those that libxml2 gives each alone, whether an element is canonical as
// written or has to be parsed.
TEST(CanonicalForms, AreThoseOfEachElementAlone)
{
    const QByteArray deep =
        "<a>" + QByteArray{"<b>"}.repeated(300) + QByteArray{"</b>"}.repeated(300) + "</a>";
    const std::vector<QByteArray> elements = {
        // As written.
        "<CFE xmlns=\"http://cfe.dgi.gub.uy\" version=\"1.0\">\n<A>x &amp; y &lt; z &gt; \"q\" 'a'</A>\n"
        "<B-1.c_d></B-1.c_d></CFE>",
        "<CFE xmlns=\"http://cfe.dgi.gub.uy\" version=\"1.0\"><A>2</A></CFE>",
        // Changed by the canonical form.
        "<CFE><A/></CFE>",
        "<CFE><A>a>b</A></CFE>",
        "<CFE><!-- c --><A>1</A><?p x?></CFE>",
        "<CFE><A b=\"1\" a='2'>1</A></CFE>",
        "<CFE version='1.0' xmlns=\"urn:x\" ></CFE>",
        "<CFE><A>&#65;&quot;<![CDATA[<]]></A></CFE >",
        "<CFE xmlns:x=\"urn:y\"><x:A>1</x:A></CFE>",
    };
    std::vector<QByteArray> alone;
    for (const QByteArray& element : elements) {
        const auto form = canonicalForm(element);
        ASSERT_TRUE(form) << element.toStdString();
        alone.push_back(*form);
        EXPECT_EQ(formsOf({element}), std::vector{*form}) << element.toStdString();
    }
    EXPECT_EQ(formsOf(elements), alone);
    EXPECT_EQ(alone[2], "<CFE><A></A></CFE>");

    // Nothing when one of them is not well-formed, or is beyond the parser's limits.
    for (const QByteArray& broken :
         {QByteArray{"<CFE><A>1</B></CFE>"}, QByteArray{"<CFE><x:A>1</x:A></CFE>"},
          QByteArray{"<CFE><A>\x01</A></CFE>"}, QByteArray{"<CFE>&nbsp;</CFE>"}, deep}) {
        EXPECT_FALSE(canonicalForm(broken)) << broken.toStdString();
        EXPECT_FALSE(formsOf({elements[0], broken})) << broken.toStdString();
    }
}

} // namespace
} // namespace vardel::xml
