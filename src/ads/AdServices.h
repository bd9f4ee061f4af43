#pragma once

class AdsController;
class Node;

// Creates the ads controller with its network, overlay and helpers, which move from `parent` to the canvas
// and so outlive the scene. Nothing loads before the controller's Init.
AdsController& AttachAdServices(Node& parent);
