/*
 * Turns short indented texts into templates, makes nodes from them, and reads the resulting trees
 * back through a test component with one field of each kind of interest. Compile takes each text
 * through parsing, expansion against a small library, writing and reading again, so a test covers
 * the whole path. The later tests clone live trees and follow the handles between their
 * components, and the last checks the messages of texts that cannot be compiled.
 */
#include "engine/scene/template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/ordered_map.h"
#include "engine/scene/fields.h"
#include "engine/scene/template_source.h"
#include "support/world_test.h"

namespace emberwick::engine {
namespace {

using testing::HasSubstr;

struct Lamp : Component {
  // Gives each field the name by which texts set it. A field the text leaves out keeps its
  // default, such as a radius of 1.
  void Describe(Fields& fields) override {
    fields.Add("radius", radius);
    fields.Add("lit", lit);
    fields.Add("next", next);
    fields.Add("note", note);
    // The lines indented beneath the component are handed over as an outline; here only their
    // number is kept.
    fields.Block(moths, [](const Outline& block) { return block.children.size(); });
  }

  float radius = 1;
  bool lit = false;
  Handle<Lamp> next;
  AssetPtr<TextAsset> note;
  size_t moths = 0;
};

class TemplateTest : public WorldTest {
 protected:
  // Must come before any Compile, since a text that names an unregistered component is refused.
  // The shorthand lets a node's own line say radius=3 and so give that node a Lamp.
  TemplateTest() {
    world.Components().Add<Lamp>();
    world.Components().AddShorthands<Lamp>({"radius"});
  }

  // Goes the way of the content build: expanded, written, read back.
  AssetPtr<Template> Compile(std::string_view text) {
    const auto lookup = [&](std::string_view address) { return library.Find(std::string(address)); };
    return Template::FromText(WriteTemplate(ExpandTemplate(Outline::Parse(text), lookup)));
  }

  // "loop" includes itself, for the test of mistakes. In "post" the height defaults to whatever
  // reach is, so setting reach alone changes both.
  OrderedMap<std::string, Outline> library{{"loop", Outline::Parse("Loop : loop")}, {"post", Outline::Parse(R"(
param reach=2 height=$reach
Post layer=UI
  Arm pos=0,$height,0
    Light
      +Lamp radius=$reach
        moth
  Sign
)")}};
};

TEST_F(TemplateTest, ExtensionChangesAddsAndRemoves) {
  // Extends the template at its root and again in a repeated child. The inner use does not inherit
  // reach=5 from the outer one.
  const Node* street = Compile(R"(
Street : post reach=5 active=false
  -Sign
  Arm/Light
    +Lamp lit
      moth
  Extra$n : post repeat=2 radius=3
)")
                           ->Instantiate();

  EXPECT_FALSE(street->IsActiveSelf());
  EXPECT_EQ(street->Find("Sign"), nullptr);
  // Only reach was given; the height followed it to 5.
  EXPECT_EQ(street->Find("Arm")->LocalPosition().y, 5);
  const Lamp* lamp = street->Find<Lamp>("Arm/Light");
  // The extension merges into the lamp that the template has: the radius 5 comes from reach, lit
  // from the added line, and the two moths are one from each.
  EXPECT_EQ(std::tuple(lamp->radius, lamp->lit, lamp->moths), std::tuple(5.f, true, 2u));
  EXPECT_EQ(lamp->GetNode()->Layer(), kUILayer);
  // The radius on the repeated line belongs to a lamp on Extra2 itself. The lamp further down
  // keeps 2, the default reach.
  EXPECT_EQ(street->Find<Lamp>("Extra2")->radius, 3);
  EXPECT_EQ(street->Find<Lamp>("Extra1/Arm/Light")->radius, 2);
}

TEST_F(TemplateTest, AClonePointsIntoItselfAndStillAtWhatLiesOutside) {
  const AssetPtr<Template> pattern = Compile("Street tag=lane\n  A +Lamp next=B radius=4\n  B +Lamp");
  Node* street = pattern->Instantiate();
  Lamp* outside = Node::Create()->AddComponent<Lamp>();
  // Set on the instance, not on the template, so a later instance must not show it.
  street->Find<Lamp>("B")->next = outside;

  const Node* copy = street->Clone();
  // A handle to something within the cloned tree is redirected to its counterpart in the copy; one
  // to something outside is kept as it is.
  EXPECT_EQ(copy->Find<Lamp>("A")->next.Get(), copy->Find<Lamp>("B"));
  EXPECT_EQ(copy->Find<Lamp>("B")->next.Get(), outside);
  // The copy's tag is its own.
  street->SetTag("square");
  EXPECT_EQ(std::tuple(copy->Tag(), copy->Find("A")->Tag()), std::tuple("lane", ""));

  // Every instance of a template is a tree of its own, whatever became of the ones before.
  const Node* again = pattern->Instantiate();
  EXPECT_EQ(again->Find<Lamp>("A")->next.Get(), again->Find<Lamp>("B"));
  EXPECT_EQ(again->Find<Lamp>("A")->radius, 4);
  EXPECT_EQ(again->Find<Lamp>("B")->next.Get(), nullptr);
}

// A live tree is cloned again and again, as a list's row template is, and changes between the clones: each copy is of
// the tree as it stands, its values and its shape alike, and points into itself.
TEST_F(TemplateTest, EachCloneOfALiveTreeIsOfTheTreeAsItStands) {
  using Lamps = std::vector<std::tuple<std::string, float, std::string>>;
  // Each lamp's node, radius, and the node its next lies on, marked when that lies outside the copy.
  const auto lamps = [](const Node* copy) {
    Lamps found;
    for (const Lamp* lamp : copy->GetComponentsInChildren<Lamp>()) {
      const Node* next = lamp->next ? lamp->next->GetNode() : nullptr;
      found.emplace_back(lamp->GetNode()->Name(), lamp->radius,
                         !next                  ? "-"
                         : next->IsWithin(copy) ? next->Name()
                                                : "outside " + next->Name());
    }
    return found;
  };
  Node* street = Compile("Street\n  A +Lamp next=B radius=4\n  B +Lamp\n  C +Lamp next=A")->Instantiate();
  // Kept while the tree is cloned further and changed, to show that later clones leave it alone
  // and to serve as a place outside the copies.
  const Node* first = street->Clone();
  EXPECT_EQ(lamps(street->Clone()), (Lamps{{"A", 4, "B"}, {"B", 1, "-"}, {"C", 1, "A"}}));
  EXPECT_EQ(lamps(first), lamps(street->Clone()));

  street->Find<Lamp>("A")->radius = 7;
  EXPECT_EQ(lamps(street->Clone()), (Lamps{{"A", 7, "B"}, {"B", 1, "-"}, {"C", 1, "A"}}));

  // Changes the shape as well: B goes, D comes, C gets a second lamp, and A's lamp is replaced by
  // a new one.
  street->Find("B")->Destroy();
  Node* d = Node::Create("D", street);
  // C has just one lamp at this point, so D points to the first of the two it will have.
  d->AddComponent<Lamp>()->next = street->Find<Lamp>("C");
  street->Find("C")->AddComponent<Lamp>()->next = d->GetComponent<Lamp>();
  street->Find<Lamp>("A")->DestroyComponent();
  Lamp* again = street->Find("A")->AddComponent<Lamp>();
  again->radius = 9;
  again->next = first->Find<Lamp>("C");
  // C's first lamp pointed to the lamp of A that was destroyed, so it points to nothing, not to
  // the replacement. C's second lamp and D's point to each other's nodes within the copy.
  EXPECT_EQ(lamps(street->Clone()), (Lamps{{"A", 9, "outside C"}, {"C", 1, "-"}, {"C", 1, "D"}, {"D", 1, "C"}}));
}

TEST_F(TemplateTest, MistakesAreNamed) {
  // Each text comes with a part of the message that must name the culprit, and for faults in a
  // component also the node's path, as in A/B.
  const std::pair<const char*, const char*> cases[] = {
      {"A : nowhere", "no template \"nowhere\""},
      {"A : loop", "includes itself"},
      {"A pos=$where", "unknown parameter $where"},
      {"A : post\n  -Flag", "\"Flag\" to remove"},
      {"A\n  B +Torch", "node A/B: Torch: unknown component"},
      {"A +Lamp size=1", "node A: Lamp: unknown field size"},
      {"A +Lamp radius=wide", "radius: \"wide\" is not a number"},
      {"A +Lamp next=B", "\"B\" is not the path of a node"},
      {"A +Lamp note=letter", "cannot load text \"letter\""},
  };
  for (const auto& [text, message] : cases) {
    // Nothing is instantiated, so every mistake has to show while compiling. The text is captured
    // by name as a variable of its own because it is a structured binding.
    EXPECT_THAT(([&, text = text] { Compile(text); }), testing::ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace emberwick::engine
