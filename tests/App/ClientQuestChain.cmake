# The headless client on a new player plays the first quests to their end, in order: the first, which waits for no
# giver, is closed by entering its room, with its prize, experience and level, and the second starts; a second run
# on that save wins the two waves of the second's room, which closes it, and the quest after it starts, waiting for
# its giver; a third plays that one through its giver and finisher; a fourth and a fifth leave the next quest under
# way on a level to reach. The save file holds the records after each run.
# cmake -DCLIENT=<hollowmere> -DDATA=<folder> -P ClientQuestChain.cmake
file(REMOVE_RECURSE "${DATA}")
set(ENV{HM_DATA_DIR} "${DATA}")

function(run_client out_var)
  execute_process(COMMAND "${CLIENT}" --headless RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 110)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the client exited with '${code}', not 0\n${out}\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# Each line must come after the one before it.
function(expect_in_order text)
  set(rest "${text}")
  foreach(line IN LISTS ARGN)
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the client's output lacks, at its place, \"${line}\"\n${text}")
    endif()
    string(LENGTH "${line}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
  endforeach()
endfunction()

# The value at the path in the save (a list's length with the mode LENGTH first).
function(expect_json expected mode)
  string(JSON value ${mode} "${content}" ${ARGN})
  if(NOT value STREQUAL "${expected}")
    message(FATAL_ERROR "the save's ${ARGN} is '${value}', not '${expected}'")
  endif()
endfunction()

run_client(first)
expect_in_order("${first}"
  "session: quests: QCity1_Q1: Processed, 0/1\n"
  "session: quests: entered loc2room2 in city1_loc2 ("
  "): QCity1_Q1: closed\n"
  "session: quests: QCity1_Q1 closed: prize cb_quest_start (held), exp 0 -> 60, level 1 -> 2\n"
  "session: quests: started QCity1_Q1_2: Processed, 0/2\n"
  "session: save ("
  "session: the save holds quests QCity1_Q1_2 Processed; closed QCity1_Q1\n")

# The first quest has no "Start" conversation of its own (the tutorial's story conversation opens it, after the
# intro: one asked for at the start would come while the loading screen is up) and closes with its "Close" one;
# the conversation dialog logs the lines (the key of each in brackets) until it is on screen.
expect_in_order("${first}"
  "(QCity1_Q1_conversationClose_entry1)"
  "(QCity1_Q1_conversationClose_entry2)")

file(READ "${DATA}/LocalData/LocalData.json" content)
expect_json(1 LENGTH User protoData Quests)
expect_json(QCity1_Q1_2 GET User protoData Quests 0 Kind)
expect_json(2 GET User protoData Quests 0 State)
expect_json(1 LENGTH User protoData ClosedQuests)
expect_json(QCity1_Q1 GET User protoData ClosedQuests 0)
expect_json(2 GET User protoData UserBase Level)
expect_json(60 GET User protoData UserBase Exp)

run_client(second)
expect_in_order("${second}"
  "session: quests: QCity1_Q1_2: Processed, 0/2\n"
  "session: quests: won wave 1/2 in loc3_1room2 ("
  "): QCity1_Q1_2: Processed, 1/2\n"
  "session: quests: won wave 2/2 in loc3_1room2 ("
  "): QCity1_Q1_2: closed\n"
  "session: quests: QCity1_Q1_2 closed: prize cb_quest (held), exp 60 -> 120, level 2 -> 2\n"
  "session: quests: started QCity1_Q2patrol: NeedGoToQuestGiver, 0/1, waits for ch_police\n"
  "session: the save holds quests QCity1_Q2patrol NeedGoToQuestGiver; closed QCity1_Q1, QCity1_Q1_2\n")

# A third run plays the quest that waits for its giver: a talk takes it, its room's battle is won, and a talk with
# its finisher closes it.
run_client(third)
expect_in_order("${third}"
  "session: quests: QCity1_Q2patrol: NeedGoToQuestGiver, 0/1, waits for ch_police\n"
  "session: quests: talk with ch_police: QCity1_Q2patrol: Processed, 0/1\n"
  "session: quests: won wave 1/1 in loc1room3 ("
  "): QCity1_Q2patrol: ReturnToQuestGiver, 1/1, back to ch_police\n"
  "session: quests: talk with ch_police: QCity1_Q2patrol: closed\n"
  "session: quests: QCity1_Q2patrol closed: prize cb_quest (held), exp 120 -> 210, level 2 -> 3\n"
  "session: quests: started QCity1_Q1_3: NeedGoToQuestGiver, 0/2, waits for ch_police\n"
  "session: the save holds quests QCity1_Q1_3 NeedGoToQuestGiver; closed QCity1_Q1, QCity1_Q1_2, QCity1_Q2patrol\n")

# A fourth run takes the next quest from its giver; it asks for a level the player reaches only by a level-up,
# which the chain does not play: the run ends with the quest under way, and a fifth run finds it so, both cleanly.
run_client(fourth)
expect_in_order("${fourth}"
  "session: quests: talk with ch_police: QCity1_Q1_3: Processed, 0/2\n"
  "session: quests: QCity1_Q1_3 waits for what the chain does not play: QCity1_Q1_3: Processed, 0/2\n"
  "session: the save holds quests QCity1_Q1_3 Processed; closed QCity1_Q1, QCity1_Q1_2, QCity1_Q2patrol\n")
run_client(fifth)
expect_in_order("${fifth}"
  "session: quests: QCity1_Q1_3 waits for what the chain does not play: QCity1_Q1_3: Processed, 0/2\n")
