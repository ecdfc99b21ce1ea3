/*
 * Builds the object trees of the item popups and carries the references of their container over
 * when it is cloned. BuildItemHints creates the container, hands it the simple popup that
 * BuildSimpleHint assembles on the shared frame, and adds the singleton holder last.
 * BuildItemHintFrame makes the part popups have in common and returns the object their texts go
 * into. The booster and special-card references stay empty here until their setters are called.
 */
#include "Game/UI/Framework/Hints/ItemHintsContainer.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SizeFitter.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game {

// The copy still points at the source's popups; RemapReferences then swaps each reference for its
// clone. A new popup field needs a line in both methods, or clones would lose it or share the
// source's popup.
Engine::Component* ItemHintsContainer::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ItemHintsContainer>();
    copy->simple1ItemHint = simple1ItemHint;
    copy->boosterHint = boosterHint;
    copy->onyraSkillHint = onyraSkillHint;
    return copy;
}

void ItemHintsContainer::RemapReferences(const Engine::CloneMap& map)
{
    simple1ItemHint = map.Remap(simple1ItemHint);
    boosterHint = map.Remap(boosterHint);
    onyraSkillHint = map.Remap(onyraSkillHint);
}

ItemHintFrame BuildItemHintFrame(Engine::GameObject& parent, std::string name, float width)
{
    using UiBuild::Child;
    Engine::GameObject& root = Child(parent, std::move(name));
    // A tap anywhere outside the panel closes the hint.
    Engine::GameObject& closer = Child(root, "CloseButton");
    Engine::Image& shade = UiBuild::Fill(closer, "#00000040", true);
    auto* close = closer.AddComponent<Engine::Button>();
    close->SetTargetGraphic(&shade);

    // Created after the close button, so that the button stays behind the panel and does not cover
    // it.
    Engine::GameObject& content = Child(root, "Content", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {0, 0}});
    // The panel stands on the content's point, mostly to its right: with a height factor of 0.5 it sits above
    // the item (flipped, below it), and near the right edge its mirror reaches left.
    Engine::GameObject& panel = Child(content, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.2f, 0.0f}, {}, {width, 0}});
    UiBuild::Fill(panel, "#1E2A36F0");
    panel.AddComponent<Engine::VerticalLayout>()->SetChildForceExpandHeight(false);
    // The panel starts with height 0 and takes its height from the texts, so a longer description
    // makes it taller while the width stays fixed.
    panel.AddComponent<Engine::SizeFitter>()->SetVerticalFit(Engine::SizeFitter::Fit::PreferredSize);
    // Mirrored round its own centre, so the texts read the right way where the panel is.
    Engine::GameObject& texts = Child(panel, "Elements");
    // The parts are filled by position, so their order here must follow the declaration of
    // AbstractItemHintBase::Parts; the first one is left empty.
    return {&root,
            {{},
             Engine::Ref<Engine::Button>(close),
             Engine::Ref<Engine::RectTransform>(content.GetComponent<Engine::RectTransform>()),
             Engine::Ref<Engine::RectTransform>(panel.GetComponent<Engine::RectTransform>()),
             Engine::Ref<Engine::RectTransform>(texts.GetComponent<Engine::RectTransform>())},
            &texts};
}

namespace {

// A column of a spacer, the title, the description and a spacer; the panel's layout sizes it.
Simple1ItemHintElements& BuildElements(Engine::GameObject& texts, const char* name, float titleSize)
{
    using UiBuild::Child;
    Engine::GameObject& column = Child(texts, name);
    auto* layout = column.AddComponent<Engine::VerticalLayout>();
    layout->SetPadding({24, 24, 0, 0});
    layout->SetSpacing(8);
    layout->SetChildForceExpandHeight(false);
    Engine::GameObject& first = Child(column, "FirstSpacer");
    // Spacers and gaps add 20 + 8 + 8 + 8 + 20 = 64 to the height of the two texts, before any
    // padding.
    first.AddComponent<Engine::LayoutElement>()->SetPreferredHeight(20);
    auto title = UiBuild::Label(Child(column, "Title"), titleSize, "#FFE082");
    auto description = UiBuild::Label(Child(column, "Description"), 30, "#FFFFFF");
    Engine::GameObject& last = Child(column, "LastSpacer");
    last.AddComponent<Engine::LayoutElement>()->SetPreferredHeight(20);
    auto* elements = column.AddComponent<Simple1ItemHintElements>();
    elements->Bind(&first.GetTransform(), title, description, &last.GetTransform());
    // Both columns start hidden; Simple1ItemHint::RefreshCustom turns on the one its mode asks
    // for.
    column.SetActive(false);
    return *elements;
}

Simple1ItemHint& BuildSimpleHint(Engine::GameObject& parent)
{
    // With the frame's horizontal pivot of 0.2, a width of 560 puts 112 to the left of the
    // content's point and 448 to the right.
    const ItemHintFrame frame = BuildItemHintFrame(parent, "Simple1ItemHint", 560);
    frame.texts->AddComponent<Engine::VerticalLayout>()->SetChildForceExpandHeight(false);
    Simple1ItemHintElements& one = BuildElements(*frame.texts, "Elements1", 36);
    Simple1ItemHintElements& two = BuildElements(*frame.texts, "Elements2", 30);
    auto* hint = frame.root->AddComponent<Simple1ItemHint>();
    hint->BindParts(frame.parts);
    hint->BindElements(&one, &two);
    frame.root->SetActive(false);
    return *hint;
}

} // namespace

ItemHintsContainer& BuildItemHints(Engine::GameObject& parent)
{
    Engine::GameObject& object = UiBuild::Child(parent, "ItemHintsContainer");
    auto* container = object.AddComponent<ItemHintsContainer>();
    container->SetSimple1ItemHint(&BuildSimpleHint(object));
    // Must come after the container: the holder does not support adding the component itself and
    // expects it on the same object.
    object.AddComponent<ItemHintsContainerSingleton>();
    return *container;
}

} // namespace Game
