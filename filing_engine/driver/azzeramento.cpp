#include "filing_engine/driver/azzeramento.hpp"

#include <fmt/core.h>

#include <string_view>
#include <vector>

#include "filing_engine/archives/atele.hpp"
#include "filing_engine/archives/cancellazioni.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/declarants/cancellazioni_atele_dichiaranti.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc1.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int OPERAZIONE_DITTA_SELEZIONATA = 2;
constexpr int TUTTE_LE_CATEGORIE = 0;
constexpr int SUI_MESI_DEL_PERIODO = 1;
constexpr int SEZIONE_DIPENDENTI = 1, SEZIONE_COLLABORATORI = 2, SEZIONE_PERCIPIENTI = 3;
constexpr int SEZIONE_PUBBLICI = 4, SEZIONE_EX_ENPALS = 5, SEZIONE_AGRICOLI = 6;

// The section's atele deletion: for employees and collaborators the computed records and the
// panel's calculation date, for the other declarants their own deletion. false stops the
// company's section loop.
bool cancellaAteleSezione(char* parametri, int sezione, int prima) {
    switch (sezione) {
        case SEZIONE_DIPENDENTI:
        case SEZIONE_COLLABORATORI:
            if (fnCancellaAteleCalcolati(parametri, sezione, SUI_MESI_DEL_PERIODO) != 0)
                return false;
            labor::files::fnPannelloAzienda_ScriviDataCalcoloW32(
                sezione == SEZIONE_DIPENDENTI ? "A" : "B", aziendaParametri(parametri),
                annoParametri(parametri), meseParametri(parametri), ultimoMeseParametri(parametri));
            return true;
        case SEZIONE_PERCIPIENTI:
            // With the employees in the range the payees' records go with the final clean-up.
            if (prima > SEZIONE_COLLABORATORI)
                fnCancellaRecordAtele(parametri, SUI_MESI_DEL_PERIODO);
            return true;
        case SEZIONE_PUBBLICI:
            fnCancellaRecordAteleDma(parametri, SUI_MESI_DEL_PERIODO);
            return true;
        case SEZIONE_EX_ENPALS:
            fnCancellaAteleEnpals(parametri, SUI_MESI_DEL_PERIODO);
            return true;
        case SEZIONE_AGRICOLI:
            fnCancellaRecordAteleDmag(parametri, SUI_MESI_DEL_PERIODO);
            return true;
        default:
            return true;
    }
}

}  // namespace

bool sezioniAzzeramento(char lettera, int& prima, int& ultima) {
    constexpr std::string_view lettere = "DCPIEM";
    if (lettera == 'T') {
        prima = SEZIONE_DIPENDENTI;
        ultima = SEZIONE_AGRICOLI;
        return true;
    }
    const std::size_t n = lettera == '\0' ? std::string_view::npos : lettere.find(lettera);
    if (n == std::string_view::npos) return false;
    prima = ultima = static_cast<int>(n) + 1;
    return true;
}

void sbAzzeramentoMensilizzazione(char* parametri, int numeroDitte, const char* pathListaDitte,
                                  uint32_t hwndProgresso) {
    const char lettera = sezioneParametri(parametri);
    int prima = 0, ultima = 0;
    // A letter outside the seven resets nothing.
    if (!sezioniAzzeramento(lettera, prima, ultima)) return;
    std::vector<char> lavditte(pds::MAX_LUNGHEZZA_RECORD);
    for (int i = 0; i < numeroDitte; ++i) {
        const int azienda =
            labor::svc1::fnGestDittaW32(OPERAZIONE_DITTA_SELEZIONATA, i, pathListaDitte);
        sbImpostaAziendaParametri(parametri, azienda);
        labor::svc4::fnSettaGestioneEuro_LireW32(azienda, annoParametri(parametri), nullptr);
        if (fnLeggiAziendaArea(azienda, lavditte.data(), "lav", "lavditte", 1) != 0) continue;
        const std::string_view nome(pds::posto(lavditte.data(), pds::lavditte::LD_RAGIONE_SOCIALE),
                                    pds::lavditte::LD_RAGIONE_SOCIALE.lunghezza);
        sbMostraProgresso(hwndProgresso,
                          fmt::format("Azienda [{:04d}]  [{:35.35}]|", azienda, nome));
        for (int sezione = prima; sezione <= ultima; ++sezione) {
            fnAzzeraMesiSezione(parametri, sezione, hwndProgresso);
            if (!cancellaAteleSezione(parametri, sezione, prima)) break;
        }
        if (lettera == 'T')
            fnCancellaAteleCalcolati(parametri, TUTTE_LE_CATEGORIE, SUI_MESI_DEL_PERIODO);
    }
}

}  // namespace kal::filing
