/*
 * Offers the single call that builds the home screen under a given root.
 */
#pragma once

class Node;

void BuildMainMenu(Node& root);
