/*
 * Maps each document kind to the names of its open and save dialogs; the pointers are to string
 * literals, so they stay valid for the whole run.
 */
#include "app/documents/DialogNames.h"

namespace tessaron::app {

DialogNames dialogNamesOf(DocumentKind kind) {
    switch (kind) {
    case DocumentKind::SFF: return {"AbrSFFDlg", "SavSFFDlg"};
    case DocumentKind::SND: return {"AbrSNDDlg", "SavSNDDlg"};
    case DocumentKind::ACT: return {"AbrPALDlg", "SavPALDlg"};
    case DocumentKind::AIR: return {"AbrAIRDlg", "SavAIRDlg"};
    case DocumentKind::DEF: return {"AbrDEF", "SavDEF"};
    case DocumentKind::CMD: return {"AbrCMD", "SavCMD"};
    case DocumentKind::CNS: return {"AbrCNS", "SavCNS"};
    case DocumentKind::None: break;
    }
    // Reached for None, and for a value outside the enum.
    return {"", ""};
}

}  // namespace tessaron::app
