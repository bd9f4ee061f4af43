#pragma once

class Node;

// Adds the services that last for the whole run: analytics, push, remote values and the list downloader.
// The first scene calls it once, after the settings have been read.
void AttachCoreServices(Node& parent);
