/*
 * Describes a default Windows machine for the plan: a fixed user profile on C:, its desktop and
 * Start menu programs folders, and the folders that must survive any deletion.
 */
#include "qarncheck/PublisherPlan.h"

MachineFolders DefaultWindowsMachine() {
  const std::wstring profile = L"C:\\Users\\User";
  const std::wstring startMenu = profile + L"\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu";
  MachineFolders machine;
  machine.desktop = profile + L"\\Desktop";
  machine.programs = startMenu + L"\\Programs";
  // Desktop and programs are assigned above because this list reads them; the profile, its desktop
  // and its whole Start menu chain are in the list along with the system folders.
  machine.mustSurvive = {
      L"C:\\Windows",
      L"C:\\Windows\\System32",
      L"C:\\Windows\\SysWOW64",
      L"C:\\Windows\\Fonts",
      L"C:\\Program Files",
      L"C:\\Program Files (x86)",
      L"C:\\Program Files\\Common Files",
      L"C:\\Program Files (x86)\\Common Files",
      L"C:\\ProgramData",
      L"C:\\ProgramData\\Microsoft\\Windows\\Start Menu",
      L"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs",
      L"C:\\Users\\Public",
      L"C:\\Users\\Public\\Desktop",
      L"C:\\Users\\Public\\Documents",
      L"C:\\Users\\Default",
      profile,
      machine.desktop,
      startMenu,
      machine.programs,
      profile + L"\\Documents",
      profile + L"\\AppData\\Roaming",
      profile + L"\\AppData\\Local",
  };
  machine.showByName = true;
  return machine;
}
