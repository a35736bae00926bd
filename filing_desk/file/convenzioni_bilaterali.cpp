#include "filing_desk/file/convenzioni_bilaterali.hpp"

#include <fmt/format.h>

#include "filing_desk/core/causali_conv_bilat.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/pds_descrittore.hpp"

namespace kal::desk {

namespace {

constexpr const char* TITOLO_ERRORE = "Errore !!";

std::string testo(const toolbox::AISRecord& r, std::string_view campo) {
    const auto* c = r.Campo(campo);
    return c != nullptr ? c->Valore() : std::string();
}

void imposta(toolbox::AISRecord& r, std::string_view campo, std::string_view valore) {
    if (auto* c = r.Campo(campo); c != nullptr) c->ImpostaValore(valore);
}

void impostaIntero(toolbox::AISRecord& r, std::string_view campo, long valore) {
    if (auto* c = r.Campo(campo); c != nullptr) c->ImpostaIntero(valore);
}

void errore(const std::string& testo, const char* titolo = nullptr) {
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Errore;
    m.testo = testo;
    if (titolo != nullptr) m.titolo = titolo;
    base::servizioMessaggi().mostra(m);
}

// The worker's conventions cannot be read: he is not marked as sent, the report says the file is
// incomplete.
void sorgenteNonLeggibile(const StatoInvioRetributivi& stato) {
    stato.sorgenteIlleggibile = true;
    stato.sorgentiIlleggibiliNelGiro = true;
}

class Guardia {
  public:
    explicit Guardia(bool& flag) : flag_(flag) { flag_ = true; }
    ~Guardia() { flag_ = false; }
    Guardia(const Guardia&) = delete;
    Guardia& operator=(const Guardia&) = delete;

  private:
    bool& flag_;
};

}  // namespace

bool fnEsportaConvenzioni(const StatoInvioRetributivi& stato, bool& inCorso,
                          const xml::SezioneEsportazione& oSezione, std::string_view codice,
                          bool verifica) {
    Guardia guardia(inCorso);
    if (!stato.recTeleP) return false;
    const auto& tp = *stato.recTeleP;
    toolbox::AISArchivio arc;
    if (!arc.OpenTable(fmt::format("/usr/lav/{:04d}/tele_s", stato.azienda), 1, 1)) {
        errore(fmt::format("Errore <{}> in apertura archivio.", arc.ErroreIsam()));
        sorgenteNonLeggibile(stato);
        return false;
    }
    auto riga = stato.pds.RecordVuoto(7);
    auto* record7 = stato.motore.RecordMappa(7);
    if (riga == nullptr || record7 == nullptr) return false;
    riga->ImpostaNumeroArchivio(arc.NumeroArchivio());
    const std::string tipoTp = testo(tp, "TPTR_PER");
    const std::string tipo = "H" + (tipoTp.size() > 1 ? tipoTp.substr(1, 1) : std::string());
    imposta(*riga, "TSTR_PER", tipo);
    impostaIntero(*riga, "TSANNO", tp.Campo("TPANNO") ? tp.Campo("TPANNO")->Intero() : 0);
    impostaIntero(*riga, "TSMESE", tp.Campo("TPMESE") ? tp.Campo("TPMESE")->Intero() : 0);
    imposta(*riga, "TSMATRINPS", testo(tp, "TPMATRINPS"));
    imposta(*riga, "TSCFDIP", testo(tp, "TPCFDIP"));
    impostaIntero(*riga, "TSNUMELE", tp.Campo("TPNUMELE") ? tp.Campo("TPNUMELE")->Intero() : 0);
    impostaIntero(*riga, "TSDATRET", tp.Campo("TPDATRET") ? tp.Campo("TPDATRET")->Intero() : 0);
    impostaIntero(*riga, "TSPROREC", 0);
    static constexpr const char* chiave[] = {"TSTR_PER", "TSANNO",   "TSMESE",  "TSMATRINPS",
                                             "TSCFDIP",  "TSNUMELE", "TSDATRET"};
    std::vector<std::string> valoriChiave;
    for (const char* c : chiave)
        valoriChiave.push_back(testo(*riga, c));
    bool trovata = false;
    for (int s = riga->Requery(); s == 0; s = riga->MoveNext()) {
        bool stessa = true;
        for (std::size_t i = 0; i < std::size(chiave) && stessa; ++i)
            stessa = testo(*riga, chiave[i]) == valoriChiave[i];
        if (!stessa) break;
        const auto* importo = riga->Campo("TSCBIMP");
        if (importo == nullptr || importo->Vuoto()) continue;
        if (!codice.empty() && testo(*riga, "TSCBCOD") != codice) continue;
        record7->Svuota();
        record7->ImpostaBuffer(riga->Buffer());
        if (verifica) return true;
        bool esito = false;
        if (!trovata) {
            stato.motore.EsportaSezione(oSezione.Nome(), 0, esito);
            stato.motore.EsportaSezione("CodConv", 0, esito);
        }
        trovata = true;
        stato.motore.EsportaSezione("ImportoConv", 5, esito);
    }
    return trovata;
}

void sbEsportaConvenzioniCausaliInps(const StatoInvioRetributivi& stato, bool& inCorso,
                                     const xml::SezioneEsportazione& oSezione) {
    toolbox::PdsDescrittore descrittore;
    if (!descrittore.ApriDescrittore("unicainp")) return;
    auto causale = descrittore.RecordVuoto(0);
    if (causale == nullptr) return;
    toolbox::AISArchivio arc;
    if (!arc.OpenTable("/usr/base/cauinps", 1, 1)) {
        errore(fmt::format("Errore <{}> in apertura archivio.", arc.ErroreIsam()), TITOLO_ERRORE);
        sorgenteNonLeggibile(stato);
        return;
    }
    causale->ImpostaNumeroArchivio(arc.NumeroArchivio());
    imposta(*causale, "UNICAINPTREC", "A");
    int s = causale->Requery();
    for (; s == 0 && testo(*causale, "UNICAINPTREC") == "A"; s = causale->MoveNext()) {
        const std::string codice = testo(*causale, "UNICAINPCAUS");
        if (!fnIsCausaleConvBilatSpeciale(codice))
            fnEsportaConvenzioni(stato, inCorso, oSezione, codice, false);
    }
    if (s != 0 && causale->ErroreIsam() != isam::ENOREC && causale->ErroreIsam() != isam::ENOCURR) {
        errore(fmt::format("Errore <{}> in lettura record.", causale->ErroreIsam()), TITOLO_ERRORE);
        sorgenteNonLeggibile(stato);
    }
}

}  // namespace kal::desk
