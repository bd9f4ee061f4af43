#pragma once

class AdsController;
class Node;

// Creates the ads controller with its network, overlay and helpers under `parent`, which must cover the
// screen, and keeps them across scenes. Nothing loads before the controller's Init.
AdsController& AttachAdServices(Node& parent);
