#pragma once

class Node;

void BuildTransition(Node& root);
void BuildSceneChanger(Node& parent);  // The fade, which outlives every scene.
