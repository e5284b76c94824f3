#pragma once

#include "Scene/PetScene/PetScreen.h"

namespace tide7 {

// The pet screen of the editions whose pets have active skills: name tabs, and one pet at a time with its skills.
class NewPetLayer : public PetScreen {
public:
    static inline MessageQueue* const msgQueue = queues::newPet;

    static NewPetLayer* create() { return make<NewPetLayer>(); }

    NewPetLayer();

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;

    void btn_choosePetCallBack(MenuItem* sender) override;
    void addExpToPet(int row, int exp) override;
    void updateSkillIntroduction(MenuItem* skill);

    // By row.
    std::vector<RefPtr<MenuItem>> chooseItems;
    // Two a row. Each carries its index as its tag.
    std::vector<RefPtr<MenuItem>> skillButtons;

private:
    void arrangeCard(PetCard* card, int row) override;
    void addNameTab(int row);
    MenuItem* createSkillButton(PetType pet, int skill);
    void updateChoosePetItem();
    void updateShowPetNode();
    // Null marks none.
    void markSkill(const MenuItem* marked);
    void openSkill(int step, int row);

    WeakPtr<Node> showPetNode;
    // Where the layout has lost it, the pet is shown on the panel.
    Node* showcase() { return showPetNode ? showPetNode.get() : panel(); }
    WeakPtr<Label> skillNameLabel;
    WeakPtr<Label> skillIntroLabel;
};

}  // namespace tide7
