// The saved game as it is stored. Cards are card indexes. Nothing in a loaded record can be trusted until
// FindImpossibility (ResumePoint.h) has passed it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/Record.h"

struct PlayerStateMorvath {
  int Index = 0;
  bool IsActive = false;
  int BotProfileIndex = 0;
  int Hand = 0;       // The bid; 0 before the seat has made one.
  int ScoreHand = 0;  // Tricks won in this round.
  std::vector<int> cardList;
  int ThrownCard = 0;
  bool IsCardThrown = false;
  bool SaidHand = false;

  bool operator==(const PlayerStateMorvath&) const = default;
  RECORD_FIELDS(Index, IsActive, BotProfileIndex, Hand, ScoreHand, cardList, ThrownCard, IsCardThrown,
                SaidHand)
};

struct SaveStateMorvath {
  std::vector<PlayerStateMorvath> PlayerList;
  int GameRound = 0;
  std::vector<int> AllthrownCardlist;  // The trick on the table included.
  std::vector<int> CurrentThrownCards;
  std::vector<float> TotalScores;  // Round scores, not totals: four for each scored round.
  int PlayerTurn = 0;
  bool NewRoundStarting = false;
  bool AllPlayerSaidTheirHandPoints = false;
  int EntryFee = 0;

  bool operator==(const SaveStateMorvath&) const = default;
  RECORD_FIELDS(PlayerList, GameRound, AllthrownCardlist, CurrentThrownCards, TotalScores, PlayerTurn,
                NewRoundStarting, AllPlayerSaidTheirHandPoints, EntryFee)
};

std::string WriteSaveState(const SaveStateMorvath& state);
std::optional<SaveStateMorvath> ParseSaveState(std::string_view json);
