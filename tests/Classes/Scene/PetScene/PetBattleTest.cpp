/*
 * Tests how a pet behaves in a battle: its cycle of actions, the faces it shows, its energy bar
 * and its skills. The tests start a battle with the pet already in the save, then push things
 * along by posting messages, calling the pet or changing the global state. Game time moves only
 * when the driver steps or waits, so results are looked for after a wait, in the visible pictures,
 * the shells on the sea or the global state.
 */
#include <set>

#include "Scene/GameScene/TopLayer.h"
#include "tests/Classes/Scene/PetScene/PetTest.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

class PetInBattle : public PetTest {
protected:
    // Matches the end of the picture's path among visible nodes. Asking for bubble.png tells
    // whether there is a face at all, as it is shown behind each of them.
    static bool thinksOf(std::string_view picture) {
        return std::ranges::any_of(visibleNodes(), [picture](const Node* node) {
            return node->shownPicture().ends_with("petExpression/" + std::string(picture));
        });
    }

    // Looks only at direct children of the game node and returns the first shell of the kind, or
    // null when there is none.
    static Bullet* shellOf(BulletType kind) {
        for (Node* node : battle()->gameNode->children()) {
            if (auto* shell = dynamic_cast<Bullet*>(node); shell && shell->getType() == kind) return shell;
        }
        return nullptr;
    }
};

TEST_F(PetInBattle, EveryPetHasTheFramesOfItsWholeCycleAtEveryStep) {
    enter();
    for (const auto& [type, figure] : PetManager::instance()->petMap) {
        // The first level of each of the three steps, since the pictures change with the step.
        for (const int level : {1, 11, 21}) {
            figure->level = level;
            std::set<PetStatus> seen;
            for (int turn = 0; turn < 200; ++turn) {
                // On turn 0 the pet is not owned, which must make it disappear. From then on it is
                // owned and out, and may appear only straight after a walk.
                figure->isOwn = figure->isOut = turn > 0;
                const bool walked = turn > 0 && figure->getPetStatus() == PetStatus_Walk;
                figure->nextPetAction();
                EXPECT_EQ(figure->getPetStatus() == PetStatus_Appear, walked);
                EXPECT_EQ(figure->getPetStatus() == PetStatus_Disappear, turn == 0);
                seen.insert(figure->getPetStatus());
            }
            // The 200 turns give each of the five states time to come up.
            EXPECT_EQ(seen.size(), 5);
        }
    }
}

TEST_F(PetInBattle, ItWalksOffTheScreenAndComesHome) {
    enterWith(PetType_Penguin, 1);
    while (pet()->getPetStatus() != PetStatus_Walk) pet()->nextPetAction();
    // Just past the end of the walk, while the pet still stands outside the left edge. A moment
    // later it must be back at its own place.
    driver->wait(6.05);
    EXPECT_FLOAT_EQ(pet()->x(), -60);
    driver->wait(0.2);
    EXPECT_EQ(pet()->getPetStatus(), PetStatus_Appear);
    EXPECT_EQ(pet()->position(), pet()->getPos());
}

TEST_F(PetInBattle, OneBubbleShowsAtATimeAndNoneOutlivesARemoval) {
    enterWith(PetType_Cat, 1);
    Pet* cat = pet();
    cat->doExpression(PetExpressionType_Smile);
    cat->doExpression(PetExpressionType_Sweat);
    // The second face is dropped while the first is showing. It does not replace it.
    EXPECT_TRUE(thinksOf("smile.png") && !thinksOf("sweat.png"));
    driver->wait(3.1);
    EXPECT_FALSE(thinksOf("bubble.png"));
    // A new bubble has to be up before the pet is removed, or there would be nothing for the
    // removal to clear.
    EXPECT_TRUE(within(3, [] { return thinksOf("bubble.png"); }));

    global().topLayer->changePetByType(PetType_None);
    global().topLayer->changePetByType(PetType_Cat);
    EXPECT_FALSE(thinksOf("bubble.png"));
    // This also shows that the removal ended the old bubble for the pet itself. Otherwise the new
    // face would be dropped like the second one above.
    cat->doExpression(PetExpressionType_Sweat);
    EXPECT_TRUE(thinksOf("sweat.png"));
}

TEST_F(PetInBattle, BigCatchesAndLongMissStreaksShowTheirFaces) {
    enterWith(PetType_Penguin, 1);
    // Coins are divided by the multiple first: 4000 at x2 counts as 2000 and gets no face, 10000
    // at x2 counts as 5000 and gets the thumb. A missesBefore of -1 marks a catch. Of the misses
    // shown here, just the third and the tenth in a row bring a face.
    const struct {
        int coins, multiple, missesBefore;
        const char* face;
    } cases[] = {
        {2999, 1, -1, nullptr},       {3000, 1, -1, "smile.png"},    {4000, 2, -1, nullptr}, {4999, 1, -1, "smile.png"},
        {5000, 1, -1, "thumbUp.png"}, {10000, 2, -1, "thumbUp.png"}, {0, 1, 1, nullptr},     {0, 1, 2, "sweat.png"},
        {0, 1, 3, nullptr},           {0, 1, 9, "blackFace.png"},    {0, 1, 10, nullptr},
    };
    for (const auto& [coins, multiple, missesBefore, face] : cases) {
        SCOPED_TRACE(testing::Message() << coins << " x" << multiple << ", " << missesBefore << " missed");
        // Lets the bubble of the previous case run out, since a face is dropped while another is
        // showing.
        driver->wait(3.1);
        ASSERT_FALSE(thinksOf("bubble.png"));
        pet()->expressionCount = 100000;
        global().coinMultiple = multiple;
        if (missesBefore < 0) {
            queues::battle->post(msgType_AddCoin).setCount(coins);
        } else {
            global().missStreak = missesBefore;
            // A shell that is removed without a catch is one more miss, so a streak of 2 becomes
            // 3.
            putShell(BulletType_Level01)->remove();
        }
        driver->step();
        EXPECT_EQ(thinksOf("bubble.png"), face != nullptr);
        EXPECT_TRUE(!face || thinksOf(face));
    }
}

TEST_F(PetInBattle, AFullBarFiresTheSkillOfItsStep) {
    enterWith(PetType_Penguin, 1);
    global().useNewPetLayer = true;
    startBattle();
    global().topLayer->showPetEnergyProgress(35000);
    EXPECT_TRUE(within(1, [] { return global().currentProp == msgType_SpeSpread; }));
    EXPECT_TRUE(within(6, [] { return global().currentProp != msgType_SpeSpread; }));

    pet()->level = 11;
    global().topLayer->showPetEnergyProgress(35000);
    EXPECT_TRUE(within(2, [] { return global().clockRunning; }));

    // Empties the queue, so that the message popped below is the one left by useActiveSkill.
    while (queues::hud->pop()) {
    }
    pet()->useActiveSkill(3);
    EXPECT_EQ(queues::hud->pop()->getMesType(), msgType_None);
}

TEST_F(PetInBattle, EachSkillTakesEffectAndGivesTheCannonBack) {
    const struct {
        msgType_ message;
        bool (*isAtWork)();
    } skills[] = {
        {msgType_PetSkillClock, [] { return global().clockRunning; }},
        {msgType_PetSkillShockWave,
         [] { return shellOf(BulletType_ShockWave) && global().currentProp == msgType_Laser; }},
        {msgType_PetSkillBait, [] { return global().spawnFactor < 1; }},
        {msgType_Bomb, [] { return shellOf(BulletType_Bomb) != nullptr; }},
        {msgType_PetSkillLightning, [] { return global().currentProp == msgType_Lightning; }},
    };
    enterWith(PetType_Cat, 11);
    for (const auto& skill : skills) {
        SCOPED_TRACE(skill.message);
        // The skill must not be at work beforehand, or the check after the message would prove
        // nothing.
        ASSERT_FALSE(skill.isAtWork());
        TopLayer::msgQueue->post(skill.message);
        EXPECT_TRUE(within(3, skill.isAtWork));
        // The tap on the sea fires the skills that wait for a shot.
        ASSERT_TRUE(play("wait 1\ntap 480 400"));
        EXPECT_TRUE(within(25, [&] { return !skill.isAtWork() && global().currentProp == msgType_NormalCannon; }));
    }
}

TEST_F(PetInBattle, ARestingPetHasNoEnergyBar) {
    enterWith(PetType_Penguin, 1);
    global().useNewPetLayer = true;
    startBattle();
    const auto showsBar = [] {
        return std::ranges::any_of(visibleNodes(),
                                   [](const Node* node) { return node->shownPicture().ends_with("petEnergy.png"); });
    };
    EXPECT_TRUE(showsBar());
    global().topLayer->changePetByType(PetType_None);
    EXPECT_FALSE(showsBar());
}

TEST_F(PetInBattle, ShellsStartWhereTheyAreSeenToOnAWideScreen) {
    enterWith(PetType_Cat, 1, 0, "--size 1600x640");
    pet()->throwBomb();
    pet()->releaseShockWave();
    // Weak pointers, because the shells are removed while the battle runs.
    const WeakPtr<Bullet> bomb = shellOf(BulletType_Bomb);
    const WeakPtr<Bullet> wave = shellOf(BulletType_ShockWave);
    ASSERT_TRUE(bomb && wave);
    const Node* sea = battle()->gameNode;
    // The shell and the pet have different parents, so their positions can be compared only in
    // world coordinates.
    EXPECT_LT((sea->toWorld(bomb->position()) - pet()->parent()->toWorld(pet()->getPos())).length(), 0.1f);
    EXPECT_LT((sea->toWorld(wave->position()) - Point(winSize().width / 2, 0)).length(), 0.1f);
    EXPECT_TRUE(within(8, [] { return !shellOf(BulletType_Bomb) && !shellOf(BulletType_ShockWave); }));
    // A shell that leaves the sea must leave the shared list as well.
    EXPECT_TRUE(GameLayer::s_bulletList.empty());
}

}  // namespace
}  // namespace tide7
