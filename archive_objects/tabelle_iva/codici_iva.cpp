#include "archive_objects/tabelle_iva/codici_iva.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "archive_objects/base/codici_iva.hpp"
#include "archive_objects/base/moduli_comuni.hpp"
#include "archive_objects/tabelle_iva/dati_annuali_iva.hpp"
#include "archive_objects/tabelle_iva/tabella_forfettaria.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/insiemi_descrittori.hpp"
#include "platform/descriptors/uniarc01/codici_iva.hpp"
#include "platform/descriptors/uniarc01/edifact.hpp"

namespace kal::archivi {

namespace {

namespace civa = pds::uniarc01::codici_iva;
namespace edi = pds::uniedift::edifact;

constexpr int ID_CODICI_IVA = 8;
// Codes from here on are the suite's locked codes: saved locked, never proposed.
constexpr int32_t PRIMO_CODICE_BLINDATO = 1000;
// The record-manager numbers of a code missing from a table, and of a key beyond the table.
constexpr int32_t ERRNO_NON_TROVATO = 130;
constexpr int32_t ERRNO_CHIAVE_ASSENTE = 131;
constexpr int32_t ERRNO_FINE_ARCHIVIO = 132;
// The sizes of the buffers the common tables library fills with the link codes of a year and with
// the return lines of one code, and the width of one code or line in them.
constexpr std::size_t BUFFER_CODICI_COLLEGAMENTO = 512;
constexpr std::size_t BUFFER_RIGHI_COLLEGAMENTO = 64;
constexpr std::size_t PASSO_COLLEGAMENTO = 6;
constexpr std::size_t LARGHEZZA_COLLEGAMENTO = 5;

// The active applications in which the XML nature code is checked against the operation kind.
constexpr std::array<std::string_view, 5> APPLICAZIONI_ELENCATE = {"PAR", "CCR", "ADV", "BEU",
                                                                   "CNT"};

// Operation kinds.
constexpr int32_t NON_SOGGETTE = 1;
constexpr int32_t NON_IMPONIBILI = 2;
constexpr int32_t ESENTI = 4;
constexpr int32_t ALIQUOTA_ZERO = 8;
constexpr int32_t IVA_NON_ESPOSTA = 16;
constexpr int32_t COMPRENSIVE = 32;
constexpr int32_t IMPONIBILI = 64;
constexpr int32_t ESCLUSE_ART15 = 128;

// Categories: those of withholding and pension contributions, which leave a code without rate.
constexpr int32_t CATEGORIA_NESSUNA = 1;
constexpr int32_t CATEGORIA_RITENUTA = 8;
constexpr int32_t CATEGORIA_CONTRIBUTO_10 = 16;
constexpr int32_t CATEGORIA_NON_SOGGETTE = 64;
constexpr int32_t CATEGORIA_NON_SOGGETTE_CONV = 128;
constexpr int32_t CATEGORIA_SPESE_RIMBORSATE = 512;
constexpr int32_t CATEGORIA_ENASARCO = 1024;
constexpr int32_t CATEGORIA_SPESE_ANTICIPATE = 2048;
constexpr int32_t CATEGORIA_ENPAM = 4096;
constexpr int32_t CATEGORIA_ALTRI_CONTRIBUTI = 8192;

constexpr int32_t TIPO_IVA_RIPORTATO = 2;
constexpr int32_t REGIME_OSS = 1;
constexpr int32_t REGIME_IOSS = 2;
constexpr int32_t NATURA_N6 = 32;

template <class T>
bool tra(const T& v, std::initializer_list<T> valori) {
    return std::find(valori.begin(), valori.end(), v) != valori.end();
}
bool traRighi(const std::string& r, std::initializer_list<std::string_view> righi) {
    return std::find(righi.begin(), righi.end(), r) != righi.end();
}

// The lines of the annual return of reverse-charge operations, VE352 to VE359.
bool rigoReverseCharge(const std::string& r) {
    return traRighi(r, {"VE352", "VE353", "VE354", "VE355", "VE356", "VE357", "VE358", "VE359"});
}

std::string_view senzaSpazi(std::string_view t) {
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

std::vector<std::string_view> parti(std::string_view t) {
    std::vector<std::string_view> p;
    for (std::size_t inizio = 0;;) {
        const std::size_t fine = t.find('|', inizio);
        p.push_back(t.substr(inizio, fine == std::string_view::npos ? fine : fine - inizio));
        if (fine == std::string_view::npos) return p;
        inizio = fine + 1;
    }
}

// A rate as the regional settings write it: a comma before the decimals, none when whole.
std::string aliquotaRegionale(core::Dec v) {
    std::string t = v.testo();
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

// The categories of withholding and contributions that leave a code without link line.
bool categoriaSenzaRigo(int32_t k) {
    return tra(k, {CATEGORIA_RITENUTA, CATEGORIA_CONTRIBUTO_10, CATEGORIA_NON_SOGGETTE,
                   CATEGORIA_NON_SOGGETTE_CONV, CATEGORIA_SPESE_RIMBORSATE, CATEGORIA_ENASARCO,
                   CATEGORIA_ENPAM, CATEGORIA_ALTRI_CONTRIBUTI});
}

}  // namespace

cUniBusCIVA::cUniBusCIVA() : IUniBusArchivio({"cUniBusCIVA", ID_CODICI_IVA, civa::LAYOUT}) {
    // The application is asked again for each name, as the suite may change it meanwhile.
    for (std::string_view nome : APPLICAZIONI_ELENCATE)
        if (fnApplicazioneAttiva() == nome) applicazioneElencata_ = true;
}

cUniBusCIVA::~cUniBusCIVA() = default;

// --- Fields ---

int32_t cUniBusCIVA::FldCategoria() {
    return fnEnumCategoriaCivaFromValue(intero("CIVCATE"));
}
void cUniBusCIVA::ImpostaFldCategoria(int32_t categoria) {
    scrivi("CIVCATE", fnValueCategoriaCivaFromEnum(categoria));
}
int32_t cUniBusCIVA::FldTipoIVA() {
    return fnEnumTipoIvaCivaFromValue(intero("CIVTIPO"));
}
void cUniBusCIVA::ImpostaFldTipoIVA(int32_t tipo) {
    scrivi("CIVTIPO", fnValueTipoIvaCivaFromEnum(tipo));
}
int32_t cUniBusCIVA::FldTipologiaOperazioni() {
    return fnEnumTipologiaOperazioniCivaFromValue(intero("CIVOPERIMPESE"),
                                                  !FldAliquotaIva().zero());
}
void cUniBusCIVA::ImpostaFldTipologiaOperazioni(int32_t tipologia) {
    scrivi("CIVOPERIMPESE", fnValueTipologiaOperazioniCivaFromEnum(tipologia));
}
int32_t cUniBusCIVA::FldTipoRegimeOpzionale() {
    return fnEnumTipoRegimeOpzionaleFromValue(testoDi("CIVTIPOIOSS"));
}
void cUniBusCIVA::ImpostaFldTipoRegimeOpzionale(int32_t regime) {
    scrivi("CIVTIPOIOSS", testo(fnValueTipoRegimeOpzionaleFromEnum(regime)));
}

std::string cUniBusCIVA::FldCategoriaDescrizione(int32_t categoria, bool abbreviata,
                                                 bool maiuscole) {
    return fnDescrizioneCategoriaCiva(categoria != 0 ? categoria : FldCategoria(), abbreviata,
                                      maiuscole);
}
std::string cUniBusCIVA::FldTipoIvaDescrizione(int32_t tipo, bool abbreviata, bool maiuscole) {
    return fnDescrizioneTipoIvaCiva(tipo != 0 ? tipo : FldTipoIVA(), abbreviata, maiuscole);
}
std::string cUniBusCIVA::FldTipologiaOperazioniDescrizione(int32_t tipologia, bool* aliquotaIva,
                                                           bool abbreviata, bool maiuscole) {
    if (tipologia == 0) {
        tipologia = FldTipologiaOperazioni();
        if (aliquotaIva != nullptr) *aliquotaIva = !FldAliquotaIva().zero();
    }
    return fnDescrizioneTipologiaOperazioniCiva(tipologia, abbreviata, maiuscole);
}
std::string cUniBusCIVA::FldTipoRegimeOpzionaleDescrizione(int32_t regime, bool, bool maiuscole) {
    return fnDescrizioneTipoRegimeOpzionale(regime != 0 ? regime : FldTipoRegimeOpzionale(),
                                            maiuscole);
}

int32_t cUniBusCIVA::GetEnumCategoriaCivaFromValue(int32_t v) {
    return fnEnumCategoriaCivaFromValue(v);
}
int32_t cUniBusCIVA::GetValueCategoriaCivaFromEnum(int32_t v) {
    return fnValueCategoriaCivaFromEnum(v);
}
int32_t cUniBusCIVA::GetEnumTipoIvaCivaFromValue(int32_t v) {
    return fnEnumTipoIvaCivaFromValue(v);
}
int32_t cUniBusCIVA::GetValueTipoIvaCivaFromEnum(int32_t v) {
    return fnValueTipoIvaCivaFromEnum(v);
}
int32_t cUniBusCIVA::GetEnumTipologiaOperazioniCivaFromValue(int32_t v, bool aliquotaIva) {
    return fnEnumTipologiaOperazioniCivaFromValue(v, aliquotaIva);
}
int32_t cUniBusCIVA::GetValueTipologiaOperazioniIvaCivaFromEnum(int32_t v) {
    return fnValueTipologiaOperazioniCivaFromEnum(v);
}
int32_t cUniBusCIVA::GetEnumTipoRegimeOpzionaleFromValue(const std::string& v) {
    return fnEnumTipoRegimeOpzionaleFromValue(v);
}
std::string cUniBusCIVA::GetValueTipoRegimeOpzionaleFromEnum(int32_t v) {
    return fnValueTipoRegimeOpzionaleFromEnum(v);
}

// --- Archive members ---

std::string cUniBusCIVA::GetMacro(int indice) const {
    if (indice < 0 || indice >= static_cast<int>(std::size(civa::campi))) return {};
    return std::string(civa::campi[indice].nome);
}

std::vector<int> cUniBusCIVA::campiChiave(int chiave) const {
    switch (chiave) {
        case 0:
            return {0};
        case 1:
            return {1};
        default:
            return {};
    }
}

void cUniBusCIVA::SetKey0(int32_t codice, bool filtro) {
    SetKey(0, {codice}, filtro);
}
void cUniBusCIVA::SetKey1(const std::string& descrizione, bool filtro) {
    SetKey(1, {testo(descrizione)}, filtro);
}
int cUniBusCIVA::FilterKey0(int32_t codice) {
    return FilterKey(0, {codice});
}
int cUniBusCIVA::FilterKey1(const std::string& descrizione) {
    return FilterKey(1, {testo(descrizione)});
}

std::string cUniBusCIVA::GetItemKey(int32_t codice) {
    try {
        return "K|" + std::to_string(codice != 0 ? codice : FldCodice());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

int cUniBusCIVA::Save(int modo) {
    try {
        if (FldCodice() >= PRIMO_CODICE_BLINDATO) ImpostaFldBlindato(true);
    } catch (...) {
        Error()->AddError(membro(fmt::format(".Save({})", modo)));
        return 0;
    }
    return IUniBusArchivio::Save(modo);
}

int cUniBusCIVA::Vista(int tipoVista, bool syncBuffer, std::string* bufferScelto,
                       const std::string& nome, const std::string& percorso, int chiave) {
    constexpr int VISTA_ESTERNA = 1;
    if (tipoVista == VISTA_ESTERNA) return VistaExt(syncBuffer, bufferScelto);
    return IUniBusArchivio::Vista(tipoVista, syncBuffer, bufferScelto, nome, percorso, chiave);
}

int cUniBusCIVA::VistaExt(bool syncBuffer, std::string* bufferScelto) {
    try {
        auto selettore = creaSelettoreCodiciIva();
        const auto codice = [this] { return FldCodice(); };
        selettore->ImpostaCodice(bufferScelto != nullptr && !bufferScelto->empty()
                                     ? leggiDaBuffer(*bufferScelto, codice)
                                     : codice());
        selettore->ImpostaTipoVista(0);
        const int esito = selettore->Vista();
        if (esito != 0) return esito;
        prendiScelta(selettore->Buffer(), syncBuffer, bufferScelto);
        return 0;
    } catch (...) {
        Error()->AddError(membro(".VistaExt()"));
        return -1;
    }
}

void cUniBusCIVA::scriviDefault() {
    ImpostaFldCategoria(CATEGORIA_NESSUNA);
    ImpostaFldTipoIVA(TIPO_IVA_RIPORTATO);
    ImpostaFldStampaDescrizioneSuRegistroIVA(true);
    ImpostaFldStampaSuiRegistriIVA(true);
    ImpostaFldEscludiDalCalcoloRitenuta(false);
    ImpostaFldEscludiElenchiClifor(false);
    ImpostaFldEscludiComunicazioneTelematicaOperazioniIVA(false);
    ImpostaFldEscludiElenchiBlackList(false);
}

std::string cUniBusCIVA::nomeVista(int tipoVista) const {
    return tipoVista == 0 ? "UniCivV1" : "";
}

void cUniBusCIVA::chiudiAusiliari() {
    if (civa_) {
        civa_->ImpostaOttimizzaCicli(false);
        civa_->CloseArchivio();
    }
    if (tabForf_) {
        tabForf_->ImpostaOttimizzaCicli(false);
        tabForf_->CloseArchivio();
    }
    if (archivioEdifact_) archivioEdifact_->Chiudi();
    if (civaan_) {
        civaan_->ImpostaOttimizzaCicli(false);
        civaan_->CloseArchivio();
    }
}

template <class Puntatore>
void cUniBusCIVA::compagno(Puntatore& oggetto) {
    if (!oggetto) {
        Puntatore nuovo(new typename Puntatore::element_type());
        nuovo->ImpostaError(Error());
        nuovo->ImpostaProgress(Progress());
        oggetto = std::move(nuovo);
    }
    if (OttimizzaCicli()) oggetto->ImpostaOttimizzaCicli(true);
}

void cUniBusCIVA::InitIstance(Istanza tipo) {
    std::string passo;
    try {
        switch (tipo) {
            case Istanza::Civa:
                passo = "Creazione istanza <KalArchiveObjects.cUniBusCIVA>";
                compagno(civa_);
                break;
            case Istanza::TabForf:
                passo = "Creazione istanza <KalArchiveObjects.cCntBusTABFORF>";
                compagno(tabForf_);
                break;
            case Istanza::Edifact:
                // Tried once: a table whose layout does not load stays absent.
                if (!edifactProvato_) {
                    edifactProvato_ = true;
                    if (const pds::Tracciato* t =
                            pds::trovaLayoutInsieme(edi::DESCRITTORE, edi::LAYOUT)) {
                        recordEdifact_ = std::make_unique<toolbox::AISRecord>(*t);
                        archivioEdifact_ = std::make_unique<toolbox::AISArchivio>();
                    }
                }
                break;
            case Istanza::ArcIso:
                if (!arcIso_) arcIso_ = creaTabellaPaesi(PROGID_ISO);
                break;
            case Istanza::CntBusIVA:
            case Istanza::CntBusAzie:
            case Istanza::AdvBusADVAZIE:
            case Istanza::AdvBusADVIVA:
            case Istanza::CntBusBEUMOV:
            case Istanza::CntBusFILIALI: {
                struct Esterno {
                    Istanza tipo;
                    std::string_view progId;
                    ArchivioMovimentiIva* cUniBusCIVA::*membro;
                    AscoltatoreMovimenti* ascoltatore;
                };
                const Esterno esterni[] = {
                    {Istanza::CntBusIVA, PROGID_IVA_CONTABILITA, &cUniBusCIVA::cntBusIVA_,
                     &ascoltaIva_},
                    {Istanza::CntBusAzie, PROGID_AZIENDE_CONTABILITA, &cUniBusCIVA::cntBusAzie_,
                     nullptr},
                    {Istanza::AdvBusADVAZIE, PROGID_AZIENDE_AGENZIE, &cUniBusCIVA::advAzie_,
                     nullptr},
                    {Istanza::AdvBusADVIVA, PROGID_IVA_AGENZIE, &cUniBusCIVA::advIVA_,
                     &ascoltaAdv_},
                    {Istanza::CntBusBEUMOV, PROGID_MOVIMENTI_BEU, &cUniBusCIVA::beuMov_,
                     &ascoltaBeu_},
                    {Istanza::CntBusFILIALI, PROGID_FILIALI, &cUniBusCIVA::filiali_, nullptr},
                };
                for (const Esterno& e : esterni) {
                    if (e.tipo != tipo || this->*e.membro != nullptr) continue;
                    auto o = creaArchivioMovimentiIva(e.progId);
                    o->ImpostaError(Error());
                    o->ImpostaProgress(Progress());
                    if (e.ascoltatore != nullptr) o->LinkObject()->Aggiungi(*e.ascoltatore);
                    this->*e.membro = o.get();
                    esterni_.push_back(std::move(o));
                }
                break;
            }
            case Istanza::CivaAn:
                compagno(civaan_);
                break;
        }
    } catch (...) {
        Error()->AddError(membro(".InitIstance()"), passo);
    }
}

// --- The VAT codes in use ---

namespace {

constexpr int32_t MODULO_AGENZIE = 5;
constexpr const char* LOAD_IVA = "KalLedgerCommonCtl.frmCivaAziende.Load_IVA";
constexpr const char* LOAD_BEU = "KalLedgerCommonCtl.frmCivaAziende.Load_BEUMOV";
constexpr const char* LOAD_ADV = "KalLedgerCommonCtl.frmCivaAziende.Load_ADVIVA";
// The used-goods regimes read by date, in this order.
constexpr int32_t REGIMI_BEU[] = {2, 4, 1};
// The key of the used-goods movements by regime, activity, branch and date.
constexpr int CHIAVE_BEU_PER_DATA = 8;

}  // namespace

void cUniBusCIVA::suMovimento(GenereMovimenti genere, const std::string& idLoad, int& azione) {
    struct Genere {
        const char* idLoad;
        const char* testo;
        ArchivioMovimentiIva* cUniBusCIVA::*movimenti;
        ArchivioMovimentiIva* cUniBusCIVA::*aziende;
        std::shared_ptr<Movimentati> cUniBusCIVA::*perAzienda;
        std::shared_ptr<Movimentati> cUniBusCIVA::*perCodice;
    };
    static const Genere GENERI[] = {
        {LOAD_IVA, ".m_oLnkIVA_OnLoad", &cUniBusCIVA::cntBusIVA_, &cUniBusCIVA::cntBusAzie_,
         &cUniBusCIVA::aziendeIva_, &cUniBusCIVA::codiciIva_},
        {LOAD_BEU, ".m_oLnkBeuMov_OnLoad", &cUniBusCIVA::beuMov_, &cUniBusCIVA::cntBusAzie_,
         &cUniBusCIVA::aziendeBeu_, &cUniBusCIVA::codiciBeu_},
        {LOAD_ADV, ".m_oLnkAdvIVA_OnLoad", &cUniBusCIVA::advIVA_, &cUniBusCIVA::advAzie_,
         &cUniBusCIVA::aziendeAdv_, &cUniBusCIVA::codiciAdv_},
    };
    const Genere& g = GENERI[genere];
    try {
        if (idLoad != g.idLoad) return;
        const int32_t codiceIva = (this->*g.movimenti)->FldCodiceIVA();
        if (codiceIva <= 0) return;
        const int32_t azienda = (this->*g.aziende)->FldCodice();
        sbAggiungi(*(this->*g.perAzienda), azienda, codiceIva);
        sbAggiungi(*(this->*g.perCodice), codiceIva, azienda);
    } catch (const std::exception& e) {
        if (Error()->ErrorCount() != 0)
            Error()->Trace().push_back(membro(g.testo));
        else
            Error()->AddIsamError(membro(g.testo), 0, e.what(), "", "", ERR_ARCHIVIO);
        erroreOnLoad_ = true;
        azione = -1;
    }
}

void cUniBusCIVA::altraCorsa(const std::string& testo) {
    if (testo == "cUniBusCIVA.Load_Civa_Aziende")
        Progress()->ImpostaResult(fnElaboraCodiciIvaMovimentati());
}

int cUniBusCIVA::LoadCodiciIvaMovimentati(const std::string&) {
    const std::string testoMembro = membro(".LoadCodiciIvaMovimentati()");
    try {
        int esito;
        if (progressProprio() && Progress()->Visible()) {
            Progress()->ImpostaResult(std::nullopt);
            Progress()->Run("cUniBusCIVA.Load_Civa_Aziende");
            esito = Progress()->Result().value_or(0);
        } else {
            esito = fnElaboraCodiciIvaMovimentati();
        }
        if (esito < 0) Error()->AddIsamError(testoMembro, 0, "", "", "", ERR_ARCHIVIO);
        return esito;
    } catch (...) {
        Error()->AddError(testoMembro);
        return 0;
    }
}

int cUniBusCIVA::fnElaboraCodiciIvaMovimentati() {
    const std::string testoMembro = membro(".fnElaboraCodiciIvaMovimentati()");
    int esito = 1;
    try {
        for (auto* c :
             {&aziendeIva_, &codiciIva_, &aziendeAdv_, &codiciAdv_, &aziendeBeu_, &codiciBeu_})
            *c = std::make_shared<Movimentati>();
        // A record that failed in an earlier run does not fail this one.
        erroreOnLoad_ = false;
        bool fallito = fnApriArchiviElaborazione() == -1;
        if (!fallito && moduloCnt_) fallito = fnElaboraCivaBeuCnt() == -1;
        if (!fallito && moduloAdv_) fallito = fnElaboraCivaAdv() == -1;
        sbChiudiArchivi();
        if (fallito) {
            Error()->Trace().push_back(testoMembro);
            esito = -1;
        }
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

int cUniBusCIVA::fnApriArchiviElaborazione() {
    const std::string testoMembro = membro(".fnApriArchiviElaborazione()");
    bool fallito = false;
    try {
        const auto apri = [&](int32_t modulo, Istanza tipo, ArchivioMovimentiIva* cUniBusCIVA::*o) {
            const bool installato = Env()->IsModuloAbilitato(modulo, 2);
            if (installato) {
                InitIstance(tipo);
                ArchivioMovimentiIva* aziende = this->*o;
                if (aziende == nullptr) {
                    fallito = true;
                } else {
                    if (aziende->IsArchivioClosed()) aziende->OpenArchivio();
                    if (aziende->IsArchivioClosed()) fallito = true;
                }
            }
            return installato;
        };
        moduloCnt_ = apri(MODULO_CONTABILITA, Istanza::CntBusAzie, &cUniBusCIVA::cntBusAzie_);
        moduloAdv_ = apri(MODULO_AGENZIE, Istanza::AdvBusADVAZIE, &cUniBusCIVA::advAzie_);
    } catch (...) {
        Error()->AddError(testoMembro);
        return fallito ? -1 : 1;
    }
    if (!fallito) return 1;
    Error()->Trace().push_back(testoMembro);
    return -1;
}

int cUniBusCIVA::walkAziende(ArchivioMovimentiIva& aziende, const char* titolo, const char* idLoad,
                             bool contabilita) {
    const std::string testoMembro =
        membro(contabilita ? ".fnElaboraCivaBeuCnt()" : ".fnElaboraCivaAdv()");
    bool fallito = false;
    try {
        if (Progress()->Visible()) Progress()->SetText(1, titolo);
        aziende.SetKey0({testo(aziende.TipoRecordAzienda()), Valore{}}, false);
        aziende.SetKey0({testo(aziende.TipoRecordAzienda()), int32_t{cUniEnv01::MAX_INT}}, true);
        if (aziende.Load(idLoad, true) == -1) {
            fallito = true;
        } else {
            for (const std::string& buffer : aziende.BufferItems()) {
                if (Progress()->Annullato()) break;
                aziende.ImpostaItem(buffer);
                const int32_t azienda = aziende.FldCodice();
                if (Progress()->Visible())
                    Progress()->SetText(
                        2, std::to_string(azienda) + " " + aziende.FldRagioneSociale());
                if (contabilita) {
                    if (fnElaboraDatiIVA(azienda) == -1 || fnElaboraMovimentiBEU(azienda) == -1) {
                        fallito = true;
                        break;
                    }
                } else if (fnElaboraDatiIVAAdv(azienda) == -1) {
                    fallito = true;
                    break;
                }
            }
        }
    } catch (...) {
        Error()->AddError(testoMembro);
        return fallito ? -1 : 1;
    }
    if (!fallito) return 1;
    Error()->Trace().push_back(testoMembro);
    return -1;
}

int cUniBusCIVA::fnElaboraCivaBeuCnt() {
    return walkAziende(*cntBusAzie_, "Elaborazione movimenti Prima Nota", "LoadAziende", true);
}

int cUniBusCIVA::fnElaboraCivaAdv() {
    return walkAziende(*advAzie_, "Elaborazione movimenti Agenzie di viaggio", "LoadAdvAziende",
                       false);
}

bool cUniBusCIVA::apriPerAzienda(ArchivioMovimentiIva* oggetto, int32_t azienda) {
    if (oggetto == nullptr) return false;
    if (oggetto->CodiceAzienda() != azienda) oggetto->CloseArchivio();
    if (oggetto->IsArchivioClosed()) {
        oggetto->ImpostaCodiceAzienda(azienda);
        oggetto->OpenArchivio();
    }
    return !oggetto->IsArchivioClosed();
}

int cUniBusCIVA::caricaIntervallo(ArchivioMovimentiIva& movimenti,
                                  const std::vector<Valore>& inizio,
                                  const std::vector<Valore>& fine, const char* idLoad) {
    movimenti.SetKey0(inizio, false);
    movimenti.SetKey0(fine, true);
    const int letto = movimenti.Load(idLoad, false);
    return erroreOnLoad_ ? -1 : letto;
}

int cUniBusCIVA::caricaMovimentiIva(Istanza tipo, ArchivioMovimentiIva* cUniBusCIVA::*oggetto,
                                    int32_t azienda, const std::vector<Valore>& inizio,
                                    const std::vector<Valore>& fine, const char* idLoad,
                                    std::string_view testoRoutine) {
    const std::string testoMembro = membro(testoRoutine);
    int esito = -1;
    try {
        InitIstance(tipo);
        ArchivioMovimentiIva* movimenti = this->*oggetto;
        if (apriPerAzienda(movimenti, azienda)) {
            esito = caricaIntervallo(*movimenti, inizio, fine, idLoad);
            movimenti->CloseArchivio();
        }
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    if (esito == -1) Error()->Trace().push_back(testoMembro);
    return esito;
}

int cUniBusCIVA::fnElaboraDatiIVA(int32_t azienda) {
    // The year first in the key; no upper year bound when none is chosen.
    const Valore vuoto{};
    const Valore maxInt = int32_t{cUniEnv01::MAX_INT};
    const Valore maxTesto = testo(cUniEnv01::MAX_STRING(60));
    return caricaMovimentiIva(Istanza::CntBusIVA, &cUniBusCIVA::cntBusIVA_, azienda,
                              {selAnnoDa_, vuoto, vuoto, vuoto, vuoto, vuoto, vuoto, vuoto},
                              {selAnnoA_ != 0 ? Valore{selAnnoA_} : maxInt, maxInt, maxTesto,
                               maxInt, maxInt, maxTesto, maxTesto, maxTesto},
                              LOAD_IVA, ".fnElaboraDatiIVA()");
}

int cUniBusCIVA::fnElaboraMovimentiBEU(int32_t azienda) {
    const std::string testoMembro = membro(".fnElaboraMovimentiBEU()");
    int esito = -1;
    try {
        InitIstance(Istanza::CntBusBEUMOV);
        if (apriPerAzienda(beuMov_, azienda)) {
            if (selAnnoDa_ != 0) {
                InitIstance(Istanza::CntBusFILIALI);
                esito = 1;
                if (filiali_ == nullptr) {
                    esito = -1;
                } else {
                    filiali_->ImpostaCodiceAzienda(azienda);
                    if (filiali_->LoadAttivitaFiliali() == -1) esito = -1;
                }
                if (esito != -1) {
                    beuMov_->ImpostaIndice(CHIAVE_BEU_PER_DATA);
                    for (int32_t regime : REGIMI_BEU) {
                        esito = fnLeggiMovBeu(regime);
                        if (esito == -1) break;
                    }
                }
            } else {
                beuMov_->ImpostaIndice(0);
                esito = caricaIntervallo(*beuMov_, {Valore{}, Valore{}},
                                         {cUniEnv01::MAX_LONG, cUniEnv01::MAX_LONG}, LOAD_BEU);
            }
            beuMov_->CloseArchivio();
        }
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    if (esito == -1) Error()->Trace().push_back(testoMembro);
    return esito;
}

int cUniBusCIVA::fnLeggiMovBeu(int32_t regime) {
    const std::string testoMembro = membro(".fnLeggiMovBeu()");
    int esito = 1;
    try {
        const int32_t inizio = core::numeroGiorno(selAnnoDa_, 1, 1);
        const int32_t fine = core::numeroGiorno(selAnnoA_, 12, 31);
        for (const std::string& buffer : filiali_->BufferItems()) {
            filiali_->ImpostaItem(buffer);
            const Valore codiceRegime = beuMov_->GetValueTipoRegimeBeuFromEnum(regime);
            const Valore attivita = testo(filiali_->FldAttivita());
            const Valore filiale = filiali_->FldFiliale();
            beuMov_->SetKey8({codiceRegime, attivita, filiale, inizio, Valore{}, Valore{}}, false);
            beuMov_->SetKey8(
                {codiceRegime, attivita, filiale, fine, cUniEnv01::MAX_LONG, cUniEnv01::MAX_LONG},
                true);
            const int letto = beuMov_->Load(LOAD_BEU, false);
            esito = erroreOnLoad_ ? -1 : letto;
            if (esito == -1) break;
        }
    } catch (...) {
        Error()->AddError(testoMembro);
        return esito;
    }
    if (esito == -1) Error()->Trace().push_back(testoMembro);
    return esito;
}

int cUniBusCIVA::fnElaboraDatiIVAAdv(int32_t azienda) {
    // The record kind "A" and the year first in the key.
    const Valore vuoto{};
    const Valore maxInt = int32_t{cUniEnv01::MAX_INT};
    return caricaMovimentiIva(Istanza::AdvBusADVIVA, &cUniBusCIVA::advIVA_, azienda,
                              {testo("A"), selAnnoDa_, vuoto, vuoto, vuoto, vuoto},
                              {testo("A"), selAnnoA_ != 0 ? Valore{selAnnoA_} : maxInt, maxInt,
                               testo(cUniEnv01::MAX_STRING(60)), maxInt, maxInt},
                              LOAD_ADV, ".fnElaboraDatiIVAAdv()");
}

void cUniBusCIVA::sbChiudiArchivi() {
    try {
        if (moduloCnt_ && cntBusAzie_ != nullptr) cntBusAzie_->CloseArchivio();
        if (moduloAdv_ && advAzie_ != nullptr) advAzie_->CloseArchivio();
    } catch (...) {
        Error()->AddError(membro(".sbChiudiArchivi()"));
    }
}

// --- Look-ups ---

int32_t cUniBusCIVA::GetNextCodice() {
    const std::string testoMembro = membro(".GetNextCodice()");
    int32_t esito = 1;
    try {
        UsoArchivio uso(*this, 0, true);
        if (!uso.aperto()) {
            esito = -1;
        } else {
            SetKey0(PRIMO_CODICE_BLINDATO);
            auto& r = record();
            const int stato = r.Requery();
            int mossa = 1;
            if (stato == 0)
                mossa = r.MovePrevious();
            else if (stato == 1)
                mossa = r.MoveLast();
            if (mossa == 0) {
                const int32_t trovato = FldCodice();
                if (trovato < PRIMO_CODICE_BLINDATO)
                    esito = trovato >= PRIMO_CODICE_BLINDATO - 1 ? -2 : trovato + 1;
            }
        }
    } catch (...) {
        Error()->AddError(testoMembro);
        return esito;
    }
    if (esito == -1) Error()->Trace().push_back(testoMembro);
    return esito;
}

std::shared_ptr<ItemRecord> cUniBusCIVA::InsertSort(int32_t codice, const std::string& buffer) {
    try {
        std::string primaDi;
        for (const auto& item : *Items()) {
            const auto p = parti(item->Key());
            if (p.size() < 2) throw ErroreArchivio(ERR_DATI_NON_VALIDI, item->Key());
            if (std::stol(std::string(p[1])) > codice) {
                primaDi = item->Key();
                break;
            }
        }
        record().ImpostaBuffer(buffer);
        auto nuovo = std::make_shared<ItemRecord>();
        nuovo->ImpostaBuffer(buffer);
        nuovo->ImpostaKey(GetItemKey(codice));
        Items()->AddPrimaDi(nuovo, nuovo->Key(), primaDi);
        return nuovo;
    } catch (...) {
        Error()->AddError(membro(".InsertSort()"));
        return nullptr;
    }
}

std::string cUniBusCIVA::GetDescrizioneCodiceIva(int32_t codice, bool descrizioneRegistroIva,
                                                 int32_t* isErrno) {
    const std::string testoMembro = membro(".GetDescrizioneCodiceIva()");
    std::string esito;
    try {
        InitIstance(Istanza::Civa);
        if (codice == 0) return esito;
        const int letto = civa_->ReadCodiceIVA(codice);
        if (letto == 0) {
            esito = descrizioneRegistroIva ? civa_->FldDescrizioneRegistroIva()
                                           : civa_->FldDescrizione();
        } else if (letto == -1) {
            if (isErrno != nullptr) *isErrno = civa_->GetIsErrNo(true);
            Error()->Trace().push_back(testoMembro);
        }
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

std::string cUniBusCIVA::GetDescrizioneCodiceForfetizzazione(int32_t codice, int32_t* isErrno) {
    const std::string testoMembro = membro(".GetDescrizioneCodiceForfetizzazione()");
    std::string esito;
    try {
        InitIstance(Istanza::TabForf);
        if (codice == 0) codice = FldCodiceIvaForfetizzazione();
        if (codice == 0) return esito;
        const int letto = tabForf_->FindLastCodice(codice);
        if (letto == 0) {
            esito = tabForf_->FldDescrizione();
        } else if (letto == 1) {
            if (isErrno != nullptr) *isErrno = ERRNO_NON_TROVATO;
        } else {
            if (isErrno != nullptr) *isErrno = tabForf_->GetIsErrNo(true);
            Error()->Trace().push_back(testoMembro);
        }
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

std::string cUniBusCIVA::GetDescrizioneCodiceEDIFACT(const std::string& codiceDato,
                                                     const std::string& tipoRecord,
                                                     int32_t* isErrno) {
    const std::string testoMembro = membro(".GetDescrizioneCodiceEDIFACT()");
    std::string esito;
    try {
        const bool natura = tipoRecord == "C";
        if (natura) ImpostaFldNaturaIVA("");
        InitIstance(Istanza::Edifact);
        const std::string codice = codiceDato.empty() ? FldEsportazioneXML() : codiceDato;
        if (codice.empty()) return esito;
        if (!archivioEdifact_ || !recordEdifact_)
            throw ErroreArchivio(ERR_DESCRITTORE, std::string(edi::DESCRITTORE));
        auto& archivio = *archivioEdifact_;
        const bool apertoQui = archivio.Handle() < 0;
        int chiavePrecedente = -1;
        if (apertoQui) {
            archivio.OpenTable(edi::ARCHIVIO, 1, 1, 1);
        } else {
            chiavePrecedente = archivio.IndexKey();
            archivio.ImpostaIndexKey(1);
        }
        if (archivio.Handle() < 0) {
            if (isErrno != nullptr) *isErrno = archivio.ErroreIsam();
            Error()->Trace().push_back(testoMembro);
            return esito;
        }
        auto& r = *recordEdifact_;
        r.ImpostaNumeroArchivio(archivio.Handle());
        r.Svuota();
        scriviValore(campo(r, "EDITIPOREC"), testo(tipoRecord));
        scriviValore(campo(r, "EDICODEDIFACT"), testo(codice));
        const int stato = r.Refresh(false);
        if (stato == 0) {
            esito = std::get<std::string>(leggiValore(campo(r, "EDIDESCRIZ")));
            if (natura)
                ImpostaFldNaturaIVA(std::get<std::string>(leggiValore(campo(r, "EDINATURA"))));
        } else {
            if (isErrno != nullptr) *isErrno = r.ErroreIsam();
            if (stato < 0) Error()->Trace().push_back(testoMembro);
        }
        if (apertoQui) {
            if (!OttimizzaCicli()) archivio.Chiudi();
        } else {
            archivio.ImpostaIndexKey(chiavePrecedente);
        }
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

int cUniBusCIVA::ReadCodiceIVA(int32_t codice, bool bloccato, bool riposiziona) {
    const std::string testoMembro = membro(".ReadCodiceIva()");
    int esito = 1;
    try {
        UsoArchivio uso(*this, 0, true);
        if (!uso.aperto()) {
            esito = -1;
        } else {
            SetKey0(codice);
            esito = Read(bloccato, riposiziona);
        }
    } catch (...) {
        Error()->AddError(testoMembro);
        return esito;
    }
    if (esito == -1) Error()->Trace().push_back(testoMembro);
    return esito;
}

int32_t cUniBusCIVA::ElabIvaTipo() {
    try {
        if (FldAliquotaIva().zero()) return ElabIvaSenzaAliquota;
        return FldPercentualeIndetraibilita().zero() ? ElabIvaDetraibile : ElabIvaIndetraibile;
    } catch (...) {
        Error()->AddError(membro(".ElabIvaTipo()"));
        return 0;
    }
}

bool cUniBusCIVA::IsReverseCharge(int32_t) {
    return rigoReverseCharge(FldDichiarazioneAnnualeIva()) &&
           tra(FldTipologiaOperazioni(), {NON_SOGGETTE, ALIQUOTA_ZERO});
}

bool cUniBusCIVA::IsAcquistiIntra(int32_t) {
    const std::string r = FldDichiarazioneAnnualeIva();
    if (!FldAliquotaIva().zero()) return r != "VF285";
    return traRighi(r, {"VE30", "VE31", "VE32", "VE33", "VE352", "VE353", "VE355", "VE356", "VE357",
                        "VF14", "VF16", "VF17", "VF341", "VF342", "VF343", "VF347"});
}

bool cUniBusCIVA::IsCessioniIntra(int32_t) {
    return FldDichiarazioneAnnualeIva() == "VE30";
}

std::string cUniBusCIVA::GetDescrizioneNatura(int32_t natura) {
    return fnDescrizioneNaturaIva(natura);
}
int32_t cUniBusCIVA::GetEnumNaturaFromValue(const std::string& codice) {
    return fnEnumNaturaIvaFromValue(codice);
}
std::string cUniBusCIVA::GetValueNaturaFromEnum(int32_t natura) {
    return fnValueNaturaIvaFromEnum(natura);
}

int32_t cUniBusCIVA::GetNaturaFromCodiceIVA(int32_t codice) {
    int32_t esito = 0;
    try {
        if (ReadCodiceIVA(codice) != 0) return 0;
        if (tra(FldCategoria(), {CATEGORIA_RITENUTA, CATEGORIA_CONTRIBUTO_10, CATEGORIA_ENASARCO}))
            return 0;
        const std::string r = FldDichiarazioneAnnualeIva();
        if (rigoReverseCharge(r)) return NATURA_N6;
        const int32_t t = FldTipologiaOperazioni();
        if (traRighi(r, {"VF192", "VF19"}) || tra(t, {ALIQUOTA_ZERO, NON_SOGGETTE}))
            esito = fnEnumNaturaIvaFromValue("N2");
        else if (t == NON_IMPONIBILI)
            esito = fnEnumNaturaIvaFromValue("N3");
        else if (t == ESENTI)
            esito = fnEnumNaturaIvaFromValue("N4");
        else if (tra(t, {COMPRENSIVE, IVA_NON_ESPOSTA}))
            esito = fnEnumNaturaIvaFromValue("N5");
        else if (t == ESCLUSE_ART15)
            esito = fnEnumNaturaIvaFromValue("N1");
    } catch (...) {
        Error()->AddError(membro(".GetNaturaFromCodiceIVA"));
    }
    return esito;
}

// --- Validation ---

int cUniBusCIVA::fnLeggiCodiceIVA(int32_t codice) {
    int esito = 1;
    try {
        InitIstance(Istanza::Civa);
        if (const auto letto = codiciIvaLetti_.find(codice); letto != codiciIvaLetti_.end()) {
            civa_->Record()->ImpostaBuffer(letto->second);
            return 0;
        }
        esito = civa_->ReadCodiceIVA(codice);
        if (esito == 0 && OttimizzaCicli()) {
            // The whole buffer is kept: a cut one would hand back the descriptions of another
            // code past the cut.
            codiciIvaLetti_[codice] = civa_->Record()->Buffer();
        } else if (esito < 0) {
            Error()->Trace().push_back(membro(".fnLeggiCodiceIVA"));
            esito = -1;
        }
    } catch (...) {
        Error()->AddError(membro(".fnLeggiCodiceIVA"));
    }
    return esito;
}

int cUniBusCIVA::fnLeggiCodiceIso(const std::string& codice) {
    int esito = 0;
    try {
        InitIstance(Istanza::ArcIso);
        if (!arcIso_) return 0;
        bool apertoQui = false;
        if (!arcIso_->HaArchivio()) {
            arcIso_->OpenArc(1, 1, 0);
            apertoQui = true;
        }
        if (arcIso_->HaArchivio()) {
            arcIso_->SetKey0(codice);
            esito = arcIso_->Read();
        }
        if (apertoQui && !OttimizzaCicli()) arcIso_->CloseArc();
    } catch (...) {
        Error()->AddError(membro(".fnLeggiCodiceIso()"));
    }
    return esito;
}

void cUniBusCIVA::sbCaricaCodiciCollegamentoIVA(int32_t anno) {
    if (anno == annoCodiciCollegamento_) return;
    annoCodiciCollegamento_ = anno;
    std::string codici(BUFFER_CODICI_COLLEGAMENTO, ' ');
    int quanti = 0;
    try {
        quanti = WfnGetCodiciCollegamentoIVA(anno, codici);
    } catch (...) {
        return;
    }
    if (quanti < 1) return;
    codiciCollegamento_.assign(static_cast<std::size_t>(quanti), std::string());
    for (std::size_t i = 0; i < codiciCollegamento_.size(); ++i) {
        try {
            std::string codice = codici.substr(i * PASSO_COLLEGAMENTO, LARGHEZZA_COLLEGAMENTO);
            codice.resize(PASSO_COLLEGAMENTO, ' ');
            std::string righi(BUFFER_RIGHI_COLLEGAMENTO, ' ');
            const int n = WfnGetRighiCollegamentoIVA(anno, codice, righi);
            if (n < 0) continue;
            std::string voce = codice;
            if (n == 0) voce += '|';
            for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k)
                voce += "|" + righi.substr(k * PASSO_COLLEGAMENTO, LARGHEZZA_COLLEGAMENTO);
            codiciCollegamento_[i] = std::move(voce);
        } catch (...) {
            // A failing step is passed over: the entry stays empty.
        }
    }
}

bool cUniBusCIVA::fnEsisteCodiceCollegamentoIVA(int32_t anno, const std::string& codice) {
    sbCaricaCodiciCollegamentoIVA(anno);
    for (const std::string& voce : codiciCollegamento_)
        if (senzaSpazi(parti(voce)[0]) == codice) return true;
    return false;
}

int cUniBusCIVA::fnControllaCodiciCollegamentoIVA() {
    try {
        const core::Dec aliquota = FldAliquotaIva();
        const bool agrCongruente =
            aliquota == core::Dec::daIntero(4) || aliquota == core::Dec::daIntero(10);
        // One link code of a tax year; the texts name the year when `conAnno`, and an unknown
        // code's text names it when `annoSeErrato`.
        const auto controlla = [&](const std::string& c, int32_t anno, bool conAnno,
                                   bool annoSeErrato) {
            const std::string prefisso = fmt::format("Anno imposta {}: ", anno);
            if (c == "AGR") {
                if (!agrCongruente)
                    AddMessage("",
                               conAnno ? prefisso +
                                             "è stato indicato un codice di collegamento "
                                             "non congruente."
                                       : "E' stato indicato un codice di collegamento non "
                                         "congruente.",
                               LIVELLO_AVVISO);
            } else if (c == "MOSS") {
                if (FldCodiceIso().empty())
                    AddMessage("",
                               (conAnno ? prefisso + "nel" : std::string("Nel")) +
                                   " campo 'Dichiar. Annuale IVA' è stato indicato il valore "
                                   "'MOSS', per questo tipo di operazioni è consigliabile "
                                   "compilare il campo 'Cod. ISO'.",
                               LIVELLO_AVVISO);
            } else if (!c.empty() && !fnEsisteCodiceCollegamentoIVA(anno, c)) {
                AddMessage("",
                           annoSeErrato
                               ? prefisso + "è stato indicato un codice di collegamento errato."
                               : "E' stato indicato un codice di collegamento errato.",
                           LIVELLO_AVVISO);
            }
        };
        if (civaan_ == nullptr || civaan_->Items()->Count() == 0) {
            controlla(FldDichiarazioneAnnualeIva(), selAnnoA_, false, selAnnoA_ >= 1);
            return 0;
        }
        for (const auto& item : *civaan_->Items()) {
            civaan_->Record()->ImpostaBuffer(item->Buffer());
            const std::string c = civaan_->FldCodiceCollegamentoDichiarazioneAnnualeIVA();
            if (!c.empty()) controlla(c, civaan_->FldAnno(), true, true);
        }
    } catch (...) {
        Error()->AddError(membro(".fnControllaCodiciCollegamentoIVA"));
    }
    return 0;
}

bool cUniBusCIVA::ControllaCongruenza_RigoOperazione() {
    try {
        const std::string r = FldDichiarazioneAnnualeIva();
        const int32_t t = FldTipologiaOperazioni();
        const int32_t k = FldCategoria();
        const bool righiNonImponibili =
            traRighi(r, {"VE30", "VE31", "VE32", "VE304", "VE305", "VF17"});
        const bool righiEsenti = traRighi(r, {"VE33", "VF182", "VF341", "VF342", "VF343", "VF347"});
        return (t == NON_IMPONIBILI && !righiNonImponibili && r != "VF181") ||
               (righiNonImponibili && !tra(t, {NON_IMPONIBILI, IMPONIBILI, ESCLUSE_ART15})) ||
               (t == ESENTI && !righiEsenti) ||
               (righiEsenti && !tra(t, {ESENTI, IMPONIBILI, ESCLUSE_ART15})) ||
               (t == ALIQUOTA_ZERO && !rigoReverseCharge(r) && !traRighi(r, {"VF19", "VF192"})) ||
               (rigoReverseCharge(r) && !tra(t, {NON_SOGGETTE, ALIQUOTA_ZERO, ESCLUSE_ART15})) ||
               (r != "VF181" && tra(t, {IVA_NON_ESPOSTA, COMPRENSIVE})) ||
               (r == "VF181" && !tra(t, {NON_IMPONIBILI, IVA_NON_ESPOSTA, COMPRENSIVE, IMPONIBILI,
                                         ESCLUSE_ART15})) ||
               (traRighi(r, {"VF19", "VF192"}) &&
                !tra(t, {NON_SOGGETTE, ALIQUOTA_ZERO, IMPONIBILI, ESCLUSE_ART15})) ||
               (traRighi(r, {"VE34", "VF348"}) && !tra(t, {IMPONIBILI, ESCLUSE_ART15})) ||
               (!r.empty() &&
                (t == ESCLUSE_ART15 || categoriaSenzaRigo(k) || k == CATEGORIA_SPESE_ANTICIPATE));
    } catch (...) {
        Error()->AddError(membro(".ControllaCongruenza_RigoOperazione"));
        return false;
    }
}

int cUniBusCIVA::ControllaTipologiaOperazione() {
    try {
        int32_t stato = 0;
        GetDescrizioneCodiceEDIFACT(FldEsportazioneXML(), "C", &stato);
        if (stato == 0) {
            const std::string n =
                std::get<std::string>(leggiValore(campo(*recordEdifact_, "EDITIPOPA")));
            const int32_t t = FldTipologiaOperazioni();
            bool incongruente = false;
            if (n == "N1")
                incongruente = t != ESCLUSE_ART15;
            else if (n == "N2")
                incongruente = !tra(t, {ALIQUOTA_ZERO, NON_SOGGETTE});
            else if (n == "N3" || n == "N7")
                incongruente = t != NON_IMPONIBILI;
            else if (n == "N4")
                incongruente = t != ESENTI;
            else if (n == "N5")
                incongruente = !tra(t, {COMPRENSIVE, IVA_NON_ESPOSTA});
            else if (n == "N6")
                incongruente = t != NON_SOGGETTE;
            if (incongruente)
                AddMessage("",
                           "Il campo 'Tipologia operazione' è incorente con la 'Natura IVA' del "
                           "Codice indicato nel campo Codice Natura XML",
                           LIVELLO_BLOCCANTE);
            return 0;
        }
        if (stato == ERRNO_CHIAVE_ASSENTE || stato == ERRNO_FINE_ARCHIVIO) return 0;
        Error()->Trace().push_back(membro(".ControllaTipologiaOperazione"));
        return 1;
    } catch (...) {
        Error()->AddError(membro(".ControllaTipologiaOperazione"));
        return 0;
    }
}

int cUniBusCIVA::IsValid(int operazione) {
    const std::string testoMembro = membro(fmt::format(".ISValid({})", operazione));
    try {
        LinkObject()->ImpostaOperation(operazione);
        Messages()->Clear();
        if (operazione != 0) return 0;
        struct Obbligo {
            bool manca;
            const char* campo;
            const char* testo;
        };
        const Obbligo obblighi[] = {
            {FldDescrizione().empty(), "CIVDESC", "Campo 'Descrizione' non compilato."},
            {!FldPercentualeIndetraibilita().zero() && FldCodiceIvaDetraibile() == 0, "CIDETRAI",
             "Campo 'Codice IVA Detraibile' non compilato."},
            {FldCategoria() == 0, "CIVCATE", "Campo 'Categoria' non compilato."},
            {FldTipoIVA() == 0, "CIVTIPO", "Campo 'Tipo IVA' non compilato."},
            {codiceImponibile_ && FldAliquotaIva().zero(), "CIVALI",
             "Campo 'Aliquota IVA' non compilato."},
            {!codiceImponibile_ && FldEsportazioneXML().empty(), "CIFTELEXML",
             "Campo 'Codice Natura XML' non compilato."},
            {FldTipoRegimeOpzionale() != 0 && FldCodiceIso().empty(), "CIVCODISO",
             "Campo 'Codice ISO' non compilato."},
        };
        for (const Obbligo& o : obblighi)
            if (o.manca) AddMessage(o.campo, o.testo, LIVELLO_BLOCCANTE);
        if ((Messages()->Types() & LIVELLO_BLOCCANTE) != 0) return 0;
        if (ControllaDati(DatiCivaTutti) == -1) {
            Error()->Trace().push_back(testoMembro);
            return -1;
        }
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return 0;
}

int cUniBusCIVA::ControllaDati(int32_t dati) {
    std::string etichetta;
    bool fallito = false;
    // A look-up status of the record manager: 0 found, 130 and 131 a code not in its table.
    const auto esitoStato = [&](int32_t stato) {
        if (stato != 0 && stato != ERRNO_NON_TROVATO && stato != ERRNO_CHIAVE_ASSENTE)
            fallito = true;
        return stato;
    };
    const auto leggi = [&](int32_t codice) {
        const int esito = fnLeggiCodiceIVA(codice);
        if (esito == -1) fallito = true;
        return esito;
    };
    const auto voce = [&](int32_t valore, const char* nome) {
        if (dati != DatiCivaTutti0 && dati != DatiCivaTutti && dati != valore) return false;
        if (nome != nullptr) etichetta = nome;
        return true;
    };
    try {
        InitIstance(Istanza::CivaAn);
        sbCaricaCodiciCollegamentoIVA(selAnnoA_);
        if (voce(DatiCivaCodice, nullptr) && FldCodice() >= PRIMO_CODICE_BLINDATO &&
            leggi(FldCodice()) == 1)
            AddMessage("",
                       "Non è possibile inserire un nuovo codice nel range riservato ai Codici IVA "
                       "blindati (1000-9999).",
                       LIVELLO_BLOCCANTE);
        if (voce(DatiCivaCodiceDetraibile, "Codice IVA Detraibile") &&
            FldCodiceIvaDetraibile() != 0) {
            const int esito = leggi(FldCodiceIvaDetraibile());
            if (esito == 1)
                AddMessage("", "Codice 'IVA Detraibile' inesistente", LIVELLO_BLOCCANTE);
            else if (esito == 0 && civa_->FldAliquotaIva() != FldAliquotaIva())
                AddMessage("",
                           "E’ necessario selezionare un codice IVA detraibile avente l’aliquota "
                           "IVA uguale a quella del codice in esame.",
                           LIVELLO_BLOCCANTE);
        }
        if (voce(DatiCivaCodiceScorporo, "Codice IVA Scorporo") && FldCodiceIvaScorporo() != 0 &&
            leggi(FldCodiceIvaScorporo()) == 1)
            AddMessage("", "Codice IVA Scorporo non presente in archivio.", LIVELLO_BLOCCANTE);
        if (voce(DatiCivaCodiceForfetizzazione, "Codice Forfetizzazione") &&
            FldCodiceIvaForfetizzazione() != 0) {
            InitIstance(Istanza::TabForf);
            int32_t stato = 0;
            GetDescrizioneCodiceForfetizzazione(FldCodiceIvaForfetizzazione(), &stato);
            if (esitoStato(stato) == ERRNO_NON_TROVATO || stato == ERRNO_CHIAVE_ASSENTE)
                AddMessage("", "Codice Forfetizzazione non presente in archivio.",
                           LIVELLO_BLOCCANTE);
            else if (stato == 0 && tabForf_->FldPercentualeForfetizzazioneIva().zero() &&
                     tabForf_->FldNumeratoreIVA() == 0 && tabForf_->FldDenominatoreIVA() == 0)
                AddMessage("",
                           "Il codice selezionato non prevede la detrazione forfetaria dell'IVA.",
                           LIVELLO_BLOCCANTE);
        }
        if (voce(DatiCivaCodiceVentilazione, "Codice IVA Ventilazione") &&
            FldCodiceIvaVentilazione() != 0 && leggi(FldCodiceIvaVentilazione()) == 1)
            AddMessage("", "Codice IVA Ventilazione non presente in archivio.", LIVELLO_BLOCCANTE);
        if (voce(DatiCivaCodiceIso, "Codice ISO") && !FldCodiceIso().empty()) {
            InitIstance(Istanza::ArcIso);
            const int esito = fnLeggiCodiceIso(FldCodiceIso());
            if (esito == -1) fallito = true;
            if (esito == 1) {
                AddMessage("", "Codice ISO non presente in archivio.", LIVELLO_BLOCCANTE);
            } else if (esito == 0 && arcIso_ && !arcIso_->PaeseCEE()) {
                const int32_t regime = FldTipoRegimeOpzionale();
                if (regime == REGIME_IOSS || regime == REGIME_OSS)
                    AddMessage("",
                               fmt::format("Il codice IVA si riferisce ad un movimento con "
                                           "applicazione del regime IVA {}, per questo tipo di "
                                           "regime IVA è possibile indicare solo Codici ISO UE.",
                                           regime == REGIME_IOSS ? "IOSS" : "OSS"),
                               LIVELLO_BLOCCANTE);
            }
        }
        if (voce(DatiCivaCodiceAgricoltura, "Codice IVA Compensazione Agricoltura") &&
            FldCodiceIvaCompensazioneAgricoltura() != 0 &&
            leggi(FldCodiceIvaCompensazioneAgricoltura()) == 1)
            AddMessage("", "Codice IVA compensazione Agricoltura non presente in archivio.",
                       LIVELLO_BLOCCANTE);
        if (voce(DatiCivaDichiarazioneAnnuale, "Dich. annuale IVA")) {
            const std::string r = FldDichiarazioneAnnualeIva();
            if (!FldBlindato()) {
                if (!r.empty() && FldTipoIVA() != TIPO_IVA_RIPORTATO)
                    AddMessage("", "Il codice non verrà riportato nella dichiarazione IVA.",
                               LIVELLO_AVVISO);
                else
                    fnControllaCodiciCollegamentoIVA();
            }
            if (!codiceImponibile_ && !FldBlindato()) {
                const int32_t t = FldTipologiaOperazioni();
                if (!r.empty() && ControllaCongruenza_RigoOperazione())
                    AddMessage("",
                               "Il rigo indicato nel campo 'Dichiarazione annuale IVA' non è "
                               "congruente con il valore presente nel campo 'Tipologia "
                               "operazioni'.",
                               LIVELLO_AVVISO);
                else if (r.empty() && t != ESCLUSE_ART15 && t != IMPONIBILI &&
                         !categoriaSenzaRigo(FldCategoria()))
                    AddMessage("",
                               "Non è stato indicato il cod. di Collegamento alla Dichiarazione "
                               "annuale IVA.\r\nI codici IVA senza il rigo di riferimento, non "
                               "saranno riportati nella Dichiarazione IVA, nella Comunicazione "
                               "Liquidazioni Periodiche, nelle operazioni attive e passive della "
                               "Liquidazione e non saranno considerati nel calcolo del Volume "
                               "d'affari.",
                               LIVELLO_AVVISO);
            }
        }
        if (voce(DatiCivaTipologiaOperazioni, "Tipologia operazioni") &&
            FldTipologiaOperazioni() != 0 && applicazioneElencata_ && !FldEsportazioneXML().empty())
            ControllaTipologiaOperazione();
        if (voce(DatiCivaEdifact, "EdiFact") && !FldEsportazione().empty()) {
            int32_t stato = 0;
            GetDescrizioneCodiceEDIFACT(FldEsportazione(), "I", &stato);
            if (esitoStato(stato) == ERRNO_NON_TROVATO || stato == ERRNO_CHIAVE_ASSENTE)
                AddMessage("",
                           "Il codice relativo alla categoria imposta ed esenzione digitato non è "
                           "previsto nell'ambito della codifica EDIFACT.\r\nSi desidera  mantenere "
                           "il valore indicato?",
                           LIVELLO_AVVISO);
        }
        if (voce(DatiCivaEsportazioneXML, "Esportazione XML") && !FldEsportazioneXML().empty()) {
            int32_t stato = 0;
            GetDescrizioneCodiceEDIFACT(FldEsportazioneXML(), "C", &stato);
            if (esitoStato(stato) == ERRNO_NON_TROVATO || stato == ERRNO_CHIAVE_ASSENTE)
                AddMessage("",
                           "Il valore indicato nel campo 'Codice Natura XML' non è valido. "
                           "Selezionare un codice tra quelli previsti in archivio.",
                           LIVELLO_BLOCCANTE);
        }
        if (voce(DatiCivaEsportazionePEPPOL, "Esportazione PEPPOL") &&
            !FldEsportazionePEPPOL().empty()) {
            int32_t stato = 0;
            GetDescrizioneCodiceEDIFACT(FldEsportazionePEPPOL(), "O", &stato);
            if (esitoStato(stato) == ERRNO_NON_TROVATO || stato == ERRNO_CHIAVE_ASSENTE)
                AddMessage("",
                           "Il valore indicato nel campo 'Ord. NSO' non è valido. Selezionare un "
                           "codice tra quelli previsti in archivio.",
                           LIVELLO_BLOCCANTE);
        }
        if (voce(DatiCivaDismesso, "Dismesso") && FldDismesso())
            AddMessage("",
                       "Selezionando il campo 'Dismesso', il codice IVA non sarà più visibile "
                       "nelle liste dei codici IVA.",
                       LIVELLO_AVVISO);
    } catch (...) {
        Error()->AddError(membro(".ControllaDati(" + etichetta + ")"));
        return fallito ? -1 : 0;
    }
    if (fallito) {
        Error()->Trace().push_back(membro(".ControllaDati"));
        return -1;
    }
    return 0;
}

int cUniBusCIVA::ControllaCongruenzaAliquotaNaturacodiceIVA(const std::string& aliqNatura,
                                                            int32_t codiceIva, LogMessaggi* log,
                                                            bool& cancel) {
    const std::string testoMembro = membro(".ControllaCongruenzaAliquotaNaturacodiceIVA");
    int esito = 0;
    // To the log (shown at once) at its level, else to the messages at the messages' level.
    const auto segnala = [&](const std::string& t, int32_t livelloMessaggi, int32_t livelloLog) {
        if (log != nullptr) {
            log->Aggiungi(livelloLog, t, "");
            log->Mostra();
        } else {
            AddMessage("", t, livelloMessaggi);
        }
    };
    try {
        if (aliqNatura.empty() || codiceIva < 1) return 0;
        const int letto = ReadCodiceIVA(codiceIva);
        if (letto == 1) return 0;
        if (letto == -1) {
            Error()->Trace().push_back(testoMembro);
            return -1;
        }
        const core::Dec aliquota = FldAliquotaIva();
        if (aliqNatura.front() == 'N') {
            if (!aliquota.zero()) {
                std::string percentuale = aliquota.testo(2);
                std::replace(percentuale.begin(), percentuale.end(), '.', ',');
                segnala("Non è possibile selezionare un codice IVA con il campo aliquota IVA (" +
                            percentuale + "%) valorizzato.",
                        LIVELLO_BLOCCANTE, LIVELLO_BLOCCANTE);
                cancel = true;
                esito = 1;
            } else {
                const int32_t natura = GetNaturaFromCodiceIVA(codiceIva);
                if (natura != 0 && natura != fnEnumNaturaIvaFromValue(aliqNatura))
                    segnala("Il tipo di natura " + fnValueNaturaIvaFromEnum(natura) +
                                " gestito dal codice IVA " + std::to_string(codiceIva) +
                                ", è diverso dalla natura indicata " + aliqNatura,
                            LIVELLO_AVVISO, 3);
            }
        } else {
            std::string numero = aliqNatura;
            std::replace(numero.begin(), numero.end(), ',', '.');
            const auto indicata = core::Dec::daTesto(numero);
            if (!indicata) throw ErroreArchivio(ERR_DATI_NON_VALIDI, aliqNatura);
            if (*indicata != aliquota) {
                segnala("L'aliquota del codice IVA " + aliquotaRegionale(aliquota) +
                            " è diversa dall'aliquota " + aliqNatura +
                            " presente nel file XML Corrispettivi.",
                        LIVELLO_BLOCCANTE, LIVELLO_BLOCCANTE);
                cancel = true;
                esito = 1;
            }
        }
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

bool cUniBusCIVA::VisualizzaMessaggi(const cMsgs* messaggi, bool soloBloccanti, bool soloTastoOK) {
    try {
        const cMsgs& elenco = messaggi != nullptr ? *messaggi : *Messages();
        auto log = creaLogMessaggi();
        log->ImpostaModalita(2);
        log->ImpostaSoloTastoOK(soloTastoOK);
        for (const auto& m : elenco)
            if (m->Tipo() == LIVELLO_BLOCCANTE || !soloBloccanti)
                log->Aggiungi(m->Tipo(), m->Testo(), "");
        return log->Mostra();
    } catch (...) {
        Error()->AddError(membro(".VisualizzaMessaggi"));
        return false;
    }
}

// --- Completion after a change ---

void cUniBusCIVA::sbImpostaTipologiaOperazioni() {
    try {
        if (!FldAliquotaIva().zero()) {
            ImpostaFldTipologiaOperazioni(0);
            return;
        }
        const std::string r = FldDichiarazioneAnnualeIva();
        if (traRighi(r, {"VE304", "VE305", "VE30", "VE31", "VE32", "VF17", "VF181"}))
            ImpostaFldTipologiaOperazioni(NON_IMPONIBILI);
        else if (traRighi(r, {"VE33", "VF182", "VF341", "VF342", "VF343", "VF347"}))
            ImpostaFldTipologiaOperazioni(ESENTI);
        else if (rigoReverseCharge(r) || traRighi(r, {"VF19", "VF192"}))
            ImpostaFldTipologiaOperazioni(ALIQUOTA_ZERO);
        else if (traRighi(r, {"VE34", "VF345", "VF346", "VF348"}))
            ImpostaFldTipologiaOperazioni(NON_SOGGETTE);
        const std::string xml = FldEsportazioneXML();
        if (xml.empty()) return;
        static constexpr std::pair<std::string_view, int32_t> PREFISSI[] = {
            {"N01", ESCLUSE_ART15}, {"N02", NON_SOGGETTE}, {"N03", NON_IMPONIBILI}, {"N04", ESENTI},
            {"N05", COMPRENSIVE},   {"N06", NON_SOGGETTE}, {"N07", NON_IMPONIBILI},
        };
        for (const auto& [prefisso, tipologia] : PREFISSI)
            if (xml.starts_with(prefisso)) ImpostaFldTipologiaOperazioni(tipologia);
    } catch (...) {
        Error()->AddError(membro(".sbImpostaTipologiaOperazioni"));
    }
}

void cUniBusCIVA::sbImpostaFlagEscludiElenchiCF() {
    try {
        ImpostaFldEscludiElenchiClifor(false);
        if (FldAliquotaIva().zero() && tra(FldTipologiaOperazioni(), {NON_SOGGETTE, ESCLUSE_ART15}))
            ImpostaFldEscludiElenchiClifor(true);
    } catch (...) {
        Error()->AddError(membro(".sbImpostaFlagEscludiElenchiCF"));
    }
}

void cUniBusCIVA::sbImpostaFlagEscludiCTI() {
    try {
        ImpostaFldEscludiComunicazioneTelematicaOperazioniIVA(
            FldAliquotaIva().zero() &&
            tra(FldTipologiaOperazioni(), {NON_SOGGETTE, ESCLUSE_ART15}));
    } catch (...) {
        Error()->AddError(membro(".sbImpostaFlagEscludiCTI"));
    }
}

void cUniBusCIVA::sbImpostaFlagCalcoloRitenuta() {
    try {
        ImpostaFldEscludiDalCalcoloRitenuta(
            FldAliquotaIva().zero() &&
            tra(FldTipologiaOperazioni(), {NON_SOGGETTE, NON_IMPONIBILI, ESCLUSE_ART15}));
    } catch (...) {
        Error()->AddError(membro(".sbImpostaFlagCalcoloRitenuta"));
    }
}

void cUniBusCIVA::sbImpostaFlagIvaTeorica() {
    try {
        if (FldCodiceIvaCompensazioneAgricoltura() != 0 &&
            FldTipologiaOperazioni() == NON_IMPONIBILI)
            return;
        ImpostaFldIVATeorica(false);
    } catch (...) {
        Error()->AddError(membro(".sbImpostaFlagIvaTeorica"));
    }
}

void cUniBusCIVA::derivazioni() {
    sbImpostaTipologiaOperazioni();
    sbImpostaFlagEscludiElenchiCF();
    sbImpostaFlagEscludiCTI();
    sbImpostaFlagCalcoloRitenuta();
    sbImpostaFlagIvaTeorica();
}

int cUniBusCIVA::fnReadCIVAAN(int32_t codice, int32_t anno) {
    int esito = -1;
    try {
        InitIstance(Istanza::CivaAn);
        esito = civaan_->ReadCodiceIVA(codice, anno);
    } catch (...) {
        Error()->AddError(membro(".fnReadCIVAAN()"));
        return -1;
    }
    if (esito == -1) Error()->Trace().push_back(membro(".fnReadCIVAAN()"));
    return esito;
}

int cUniBusCIVA::completaCodiceIso() {
    ImpostaFldDescrizioneCodiceISO("");
    if (FldCodiceIso().empty()) return 0;
    InitIstance(Istanza::ArcIso);
    const int esito = fnLeggiCodiceIso(FldCodiceIso());
    if (esito == 0 && arcIso_) ImpostaFldDescrizioneCodiceISO(arcIso_->Descrizione());
    return esito;
}

int cUniBusCIVA::DatiCompleti(int32_t dati) {
    std::string etichetta;
    bool fallito = false;
    const auto voce = [&](int32_t valore, const char* nome) {
        if (dati != DatiCivaTutti0 && dati != DatiCivaTutti && dati != valore) return false;
        if (nome != nullptr) etichetta = nome;
        return true;
    };
    // The description of a companion VAT code: emptied first unless `conserva`, then the
    // companion's when found.
    const auto descrizioneCodice =
        [&](int32_t codice, void (cUniBusCIVA::*imposta)(const std::string&), bool conserva) {
            if (!conserva || codice == 0) (this->*imposta)("");
            if (codice == 0) return;
            const int esito = fnLeggiCodiceIVA(codice);
            if (esito == 0) (this->*imposta)(civa_->FldDescrizione());
            if (esito == -1) fallito = true;
        };
    // The description of an export code of a kind, judged by its own look-up's status.
    const auto descrizioneEsportazione = [&](const std::string& codice, const char* tipo) {
        int32_t stato = 0;
        std::string d = GetDescrizioneCodiceEDIFACT(codice, tipo, &stato);
        if (stato != 0 && stato != ERRNO_NON_TROVATO && stato != ERRNO_CHIAVE_ASSENTE)
            fallito = true;
        return d;
    };
    try {
        voce(DatiCivaAliquota, "Aliquota IVA");
        voce(DatiCivaCategoria, "Categoria");
        if (voce(DatiCivaCodiceIso, "Codice ISO") && completaCodiceIso() == -1) fallito = true;
        if (voce(DatiCivaCodiceAgricoltura, "Codice IVA Agricoltura"))
            descrizioneCodice(FldCodiceIvaCompensazioneAgricoltura(),
                              &cUniBusCIVA::ImpostaFldDescrizioneCodiceIVAAgricoltura, false);
        if (voce(DatiCivaCodiceVentilazione, "Codice IVA Ventilazione"))
            descrizioneCodice(FldCodiceIvaVentilazione(),
                              &cUniBusCIVA::ImpostaFldDescrizioneCodiceIVAVentilazione, false);
        if (voce(DatiCivaCodiceScorporo, "Codice IVA Scorporo"))
            descrizioneCodice(FldCodiceIvaScorporo(),
                              &cUniBusCIVA::ImpostaFldDescrizioneCodiceIVAScorporo, false);
        if (voce(DatiCivaCodiceForfetizzazione, "Codice Forfetizzazione")) {
            ImpostaFldDescrizioneCodiceForfetizzazione("");
            if (const int32_t codice = FldCodiceIvaForfetizzazione(); codice != 0) {
                InitIstance(Istanza::TabForf);
                int32_t stato = 0;
                GetDescrizioneCodiceForfetizzazione(codice, &stato);
                if (stato == 0)
                    ImpostaFldDescrizioneCodiceForfetizzazione(tabForf_->FldDescrizione());
                else if (stato != ERRNO_NON_TROVATO && stato != ERRNO_CHIAVE_ASSENTE)
                    fallito = true;
            }
            sbImpostaFlagIvaTeorica();
        }
        if (voce(DatiCivaCodiceDetraibile, "Codice IVA Detraibile"))
            descrizioneCodice(FldCodiceIvaDetraibile(),
                              &cUniBusCIVA::ImpostaFldDescrizioneCodiceIVADetraibile, true);
        if (voce(DatiCivaEsportazioneXML, "Esportazione XML")) {
            if (FldEsportazioneXML().empty()) {
                ImpostaFldRiferimentoNormativo("");
                ImpostaFldNaturaIVA("");
            } else {
                ImpostaFldRiferimentoNormativo(descrizioneEsportazione(FldEsportazioneXML(), "C"));
            }
        }
        if (voce(DatiCivaEdifact, "EDIFACT"))
            ImpostaFldDescrizioneEdifact(
                FldEsportazione().empty() ? "" : descrizioneEsportazione(FldEsportazione(), "I"));
        if (voce(DatiCivaEsportazionePEPPOL, "Ord.NSO"))
            ImpostaFldDescrizioneOrdNSO(
                FldEsportazionePEPPOL().empty()
                    ? ""
                    : descrizioneEsportazione(FldEsportazionePEPPOL(), "O"));
        if (voce(DatiCivaDichiarazioneAnnualeAnno, nullptr) && selAnnoA_ != 0 &&
            fnReadCIVAAN(FldCodice(), selAnnoA_) == 0)
            ImpostaFldDichiarazioneAnnualeIva(
                civaan_->FldCodiceCollegamentoDichiarazioneAnnualeIVA());
    } catch (...) {
        Error()->AddError(membro(".DatiCompleti(" + etichetta + ")"));
        return 0;
    }
    if (fallito) {
        Error()->Trace().push_back(membro(".DatiCompleti(" + etichetta + ")"));
        return -1;
    }
    return 0;
}

int cUniBusCIVA::DopoVariazione(int32_t dati) {
    std::string etichetta;
    const auto voce = [&](int32_t valore, const char* nome) {
        if (dati != DatiCivaTutti0 && dati != DatiCivaTutti && dati != valore) return false;
        etichetta = nome;
        return true;
    };
    const auto fallisce = [&] {
        Error()->Trace().push_back(membro(".DopoVariazione(" + etichetta + ")"));
        return -1;
    };
    try {
        sbCaricaCodiciCollegamentoIVA(selAnnoA_);
        if (voce(DatiCivaAliquota, "Aliquota IVA")) derivazioni();
        voce(DatiCivaRegimeOpzionale, "Tipo regime opzionale");
        if (voce(DatiCivaCodiceIso, "Codice ISO") && completaCodiceIso() == -1) return fallisce();
        if (voce(DatiCivaCategoria, "Categoria")) {
            const int32_t categoria = FldCategoria();
            if (tra(categoria, {CATEGORIA_RITENUTA, CATEGORIA_CONTRIBUTO_10, CATEGORIA_NON_SOGGETTE,
                                CATEGORIA_NON_SOGGETTE_CONV, CATEGORIA_SPESE_RIMBORSATE,
                                CATEGORIA_ENASARCO, CATEGORIA_SPESE_ANTICIPATE})) {
                ImpostaFldAliquotaIva(core::Dec{});
                ImpostaFldPercentualeIndetraibilita(core::Dec{});
                ImpostaFldCodiceIvaDetraibile(0);
                ImpostaFldDescrizioneCodiceIVADetraibile("");
                ImpostaFldCodiceIvaVentilazione(0);
                ImpostaFldDescrizioneCodiceIVAVentilazione("");
                ImpostaFldCodiceIvaCompensazioneAgricoltura(0);
                ImpostaFldDescrizioneCodiceIVAAgricoltura("");
                ImpostaFldCodiceIvaScorporo(0);
                ImpostaFldDescrizioneCodiceIVAScorporo("");
                ImpostaFldCodiceIvaForfetizzazione(0);
                ImpostaFldDescrizioneCodiceForfetizzazione("");
                ImpostaFldIVATeorica(false);
            }
            const int32_t dopo = FldCategoria();
            const bool nonSoggetta = categoriaSenzaRigo(dopo);
            if (nonSoggetta || dopo == CATEGORIA_SPESE_ANTICIPATE) {
                ImpostaFldEsportazioneXML(nonSoggetta ? "N020100" : "N010100");
                if (DatiCompleti(DatiCivaEsportazioneXML) == -1) return fallisce();
                ImpostaFldTipologiaOperazioni(nonSoggetta ? NON_SOGGETTE : ESCLUSE_ART15);
            }
        }
        if (voce(DatiCivaCodiceAgricoltura, "Codice IVA Agricoltura")) {
            if (DatiCompleti(dati) == -1) return fallisce();
            sbImpostaFlagIvaTeorica();
        }
        if (voce(DatiCivaCodiceVentilazione, "Codice IVA Ventilazione") && DatiCompleti(dati) == -1)
            return fallisce();
        if (voce(DatiCivaCodiceScorporo, "Codice IVA Scorporo") && DatiCompleti(dati) == -1)
            return fallisce();
        if (voce(DatiCivaCodiceForfetizzazione, "Codice Forfetizzazione")) {
            if (DatiCompleti(dati) == -1) return fallisce();
            sbImpostaFlagIvaTeorica();
        }
        if (voce(DatiCivaDichiarazioneAnnuale, "Codice Dich. annuale IVA")) {
            const std::string r = FldDichiarazioneAnnualeIva();
            if (FldTipoIVA() == TIPO_IVA_RIPORTATO && !r.empty() && r != "AGR" &&
                FldAliquotaIva().zero()) {
                bool trovato = false;
                for (const std::string& v : codiciCollegamento_) {
                    const auto p = parti(v);
                    for (std::size_t i = 1; i < p.size() && !trovato; ++i)
                        trovato = senzaSpazi(p[i]) == r;
                    if (trovato) break;
                }
                if (trovato) derivazioni();
            }
        }
        if (voce(DatiCivaTipologiaOperazioni, "Tipologia operazioni")) {
            sbImpostaFlagEscludiElenchiCF();
            sbImpostaFlagEscludiCTI();
            sbImpostaFlagIvaTeorica();
            sbImpostaFlagCalcoloRitenuta();
        }
        if (voce(DatiCivaCodiceDetraibile, "Codice IVA Detraibile") && DatiCompleti(dati) == -1)
            return fallisce();
        if (voce(DatiCivaEsportazioneXML, "Esportazione XML")) {
            if (DatiCompleti(dati) == -1) return fallisce();
            derivazioni();
        }
        if (voce(DatiCivaEdifact, "EDIFACT") && DatiCompleti(dati) == -1) return fallisce();
        if (voce(DatiCivaEsportazionePEPPOL, "Ord.NSO") && DatiCompleti(dati) == -1)
            return fallisce();
    } catch (...) {
        Error()->AddError(membro(".DopoVariazione(" + etichetta + ")"));
    }
    return 0;
}

}  // namespace kal::archivi
