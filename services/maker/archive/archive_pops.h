#pragma once

#include <string>

#include "services/maker/overlay/overlay.h"

namespace Engine {
class InputField;
}

/// Lists the backups.
class Pop_ArchivList : public AuthenticationPopBase {
public:
    static void Describe(Engine::Type<Pop_ArchivList>& type);

    /// Does nothing without the storage permission.
    static void Open();

    void Check(Engine::DataCheck& check) const override;
    void OnStart() override;

private:
    void Btn_Close() { Closed(); }

    Engine::Node* m_CellObj = nullptr;
    Engine::Node* m_Content = nullptr;
};

class Pop_ArchivListItem : public Engine::Component {
public:
    static void Describe(Engine::Type<Pop_ArchivListItem>& type);

    void SetData(const std::string& path);

private:
    void Btn_DelArchiv();
    void Btn_RecoveryArchiv();

    Engine::Text* m_ArchivName = nullptr;
    std::string fullPath;
};

/// Names and makes a backup.
class Pop_ArchivName : public AuthenticationPopBase {
public:
    static void Describe(Engine::Type<Pop_ArchivName>& type);

    /// Does nothing without the storage permission.
    static void Open();

private:
    void Btn_Save();
    void Btn_QuickName1();
    void Btn_Close() { Closed(); }

    Engine::InputField* m_EnterName = nullptr;
};
