/*
 * Checks the order and reach of component and object searches over one small tree. The fixture
 * labels each component, so a search result can be compared as a list of short strings. The tree
 * has an inactive branch and an object kept across scenes, and the tests search it downwards,
 * upwards and as a whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/headless_game.h"

namespace engine {
namespace {

class Tagged : public Component {
  public:
    explicit Tagged(std::string label) : label(std::move(label)) {}
    std::string label;
};

// Being a Tagged as well, it also turns up in searches for Tagged, while a search for Special
// finds nothing else.
class Special : public Tagged {
  public:
    using Tagged::Tagged;
};

std::vector<std::string> Labels(const std::vector<Tagged*>& found) {
    std::vector<std::string> labels;
    for (const Tagged* t : found) labels.push_back(t->label);
    return labels;
}

// Gives a failed search a label too, so a null result can be compared like any other.
std::string Label(const Tagged* t) {
    return t ? t->label : "none";
}

// root(r) -> a(a1, a2) -> a-child(ac)
//         -> hidden, inactive (h) -> hidden-child(hc)
// persistent(p, special s)
class FindTest : public ::testing::Test {
  protected:
    FindTest() {
        root = GameObject::Create("root");
        root->AddComponent<Tagged>("r");
        a = GameObject::Create("a", root->transform());
        a->AddComponent<Tagged>("a1");
        a->AddComponent<Tagged>("a2");
        aChild = GameObject::Create("a-child", a->transform());
        aChild->AddComponent<Tagged>("ac");
        hidden = GameObject::Create("hidden", root->transform());
        hidden->SetActive(false);
        hidden->AddComponent<Tagged>("h");
        // This object is never switched off itself; it counts as inactive only through its parent.
        hiddenChild = GameObject::Create("hidden-child", hidden->transform());
        hiddenChild->AddComponent<Tagged>("hc");
        GameObject* persistent = GameObject::Create("persistent");
        persistent->AddComponent<Tagged>("p");
        persistent->AddComponent<Special>("s");
        GameObject::DontDestroyOnLoad(persistent);
        GameObject::Create("after");  // a scene root created after the persistent one
    }

    testing::HeadlessGame game;
    // Plain pointers to objects the fixture never deletes.
    GameObject* root;
    GameObject* a;
    GameObject* aChild;
    GameObject* hidden;
    GameObject* hiddenChild;
};

TEST_F(FindTest, ChildrenAreSearchedDepthFirstAndInactiveOnesOnlyWhenAsked) {
    using L = std::vector<std::string>;
    // The start object comes first, and a branch is finished before the next begins. Skipping the
    // inactive object skips all below it, so hc is missing along with h.
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Tagged>()), (L{"r", "a1", "a2", "ac"}));
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Tagged>(true)), (L{"r", "a1", "a2", "ac", "h", "hc"}));
    EXPECT_EQ(Label(a->GetComponentInChildren<Tagged>()), "a1");
    // The start object gets no exception: being inactive, it is passed over unless inactive ones
    // are asked for.
    EXPECT_EQ(Label(hidden->GetComponentInChildren<Tagged>()), "none");
    EXPECT_EQ(Label(hidden->GetComponentInChildren<Tagged>(true)), "h");
    EXPECT_EQ(Labels(a->GetComponents<Tagged>()), (L{"a1", "a2"}));
}

TEST_F(FindTest, ParentsAreSearchedFromTheObjectUp) {
    EXPECT_EQ(Label(aChild->GetComponentInParent<Tagged>()), "ac");
    GameObject* bare = GameObject::Create("bare", aChild->transform());
    // The new object has no component of its own, so the search climbs one step to a-child.
    EXPECT_EQ(Label(bare->GetComponentInParent<Tagged>()), "ac");
    EXPECT_EQ(bare->GetComponentInParent<Special>(), nullptr);
    GameObject* underHidden = GameObject::Create("under hidden", hiddenChild->transform());
    // The way up is hidden-child, hidden, root. The first two are inactive, so the default search
    // goes on to r, while the one below stops at hc.
    EXPECT_EQ(Label(underHidden->GetComponentInParent<Tagged>()), "r") << "inactive parents are skipped";
    EXPECT_EQ(Label(underHidden->GetComponentInParent<Tagged>(true)), "hc");
}

TEST_F(FindTest, TheWholeGameIsSearchedSceneFirstThenPersistentObjects) {
    using L = std::vector<std::string>;
    // The labels p and s come last because their object was moved out of the scene, not because of
    // when it was made.
    EXPECT_EQ(Labels(GameObject::FindObjectsOfType<Tagged>()), (L{"r", "a1", "a2", "ac", "p", "s"}));
    EXPECT_EQ(Labels(GameObject::FindObjectsOfType<Tagged>(true)),
              (L{"r", "a1", "a2", "ac", "h", "hc", "p", "s"}));
    EXPECT_EQ(Label(GameObject::FindObjectOfType<Special>()), "s");
    EXPECT_EQ(GameObject::Find("a-child"), aChild);
    EXPECT_EQ(GameObject::Find("hidden-child"), nullptr) << "Find sees active objects only";
    EXPECT_EQ(GameObject::Find("nobody"), nullptr);
}

}  // namespace
}  // namespace engine
