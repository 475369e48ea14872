#pragma once

/// What the service layers do around the loading of the first scene. Each runs once.
namespace Services {

void BeforeFirstScene();
void AfterFirstScene();

}  // namespace Services
