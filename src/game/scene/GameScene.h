// The scene "Morvath": the table with everything on and over it.
#pragma once

class Node;

void BuildGameScene(Node& root);
