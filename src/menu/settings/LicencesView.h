#pragma once

class Node;

// The licences of our libraries and fonts, from data/licences.json. Hidden at first.
Node& BuildLicencesPanel(Node& parent);
