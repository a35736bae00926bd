#include "filing_desk/file/lettori_dati_retributivi.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <unordered_set>

#include "filing_desk/core/azienda_sport_spettacolo.hpp"
#include "filing_desk/core/calendario_giornaliero.hpp"
#include "filing_desk/core/calendario_mese.hpp"
#include "filing_desk/core/causali_conv_bilat.hpp"
#include "filing_desk/file/calendario_giornaliero_uniemens.hpp"
#include "filing_desk/file/convenzioni_bilaterali.hpp"
#include "filing_desk/file/eventi_giorno_uniemens.hpp"
#include "filing_desk/file/riga_con_importo.hpp"
#include "filing_desk/file/settimane_uniemens.hpp"
#include "filing_desk/file/valori_uniemens.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_p2.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rmp.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_archivio.hpp"

namespace kal::desk {

namespace {

std::string testo(const toolbox::AISRecord& r, std::string_view campo) {
    const auto* c = r.Campo(campo);
    return c != nullptr ? c->Valore() : std::string();
}

long intero(const toolbox::AISRecord& r, std::string_view campo) {
    const auto* c = r.Campo(campo);
    return c != nullptr ? c->Intero() : 0;
}

bool vuoto(const toolbox::AISRecord* r, std::string_view campo) {
    const auto* c = r != nullptr ? r->Campo(campo) : nullptr;
    return c == nullptr || c->Vuoto();
}

void imposta(toolbox::AISRecord& r, std::string_view campo, std::string_view valore) {
    if (auto* c = r.Campo(campo); c != nullptr) c->ImpostaValore(valore);
}

void impostaIntero(toolbox::AISRecord& r, std::string_view campo, long valore) {
    if (auto* c = r.Campo(campo); c != nullptr) c->ImpostaIntero(valore);
}

// True while the row read has the same values as the key in the listed fields.
bool stessiCampi(const toolbox::AISRecord& riga, const toolbox::AISRecord& chiave,
                 std::initializer_list<std::string_view> campi) {
    return std::all_of(campi.begin(), campi.end(),
                       [&](std::string_view c) { return testo(riga, c) == testo(chiave, c); });
}

// The key of a worker's pay-data rows in tele_r, in the order the walks compare it.
constexpr std::array<std::string_view, 6> CampiChiaveTeleR = {"TRTR_PER",   "TRANNO",  "TRMESE",
                                                              "TRMATRINPS", "TRCFDIP", "TRNUMELE"};
using ChiaveTeleR = std::array<toolbox::RecordField*, CampiChiaveTeleR.size()>;

// The key fields of a record, found once for a walk over its rows (null: the record has none).
ChiaveTeleR campiChiaveTeleR(toolbox::AISRecord& r) {
    ChiaveTeleR campi{};
    for (std::size_t i = 0; i < campi.size(); ++i)
        campi[i] = r.Campo(CampiChiaveTeleR[i]);
    return campi;
}

// Whether two fields give the same value as text (a missing field gives the empty text); two
// texts are compared as they stand, without their trailing blanks and zero bytes.
bool stessoValore(const toolbox::RecordField* a, const toolbox::RecordField* b) {
    constexpr int Testo = static_cast<int>(toolbox::TipoRecordField::Testo);
    if (a != nullptr && b != nullptr && a->Tipo() == Testo && b->Tipo() == Testo) {
        const auto senzaCoda = [](std::string_view t) {
            while (!t.empty() && (t.back() == ' ' || t.back() == '\0'))
                t.remove_suffix(1);
            return t;
        };
        return senzaCoda(a->Testo()) == senzaCoda(b->Testo());
    }
    // Integers are written in decimal digits: the same text exactly for the same number.
    const auto intero = [](const toolbox::RecordField* c) {
        using T = toolbox::TipoRecordField;
        return c != nullptr && (c->Tipo() == static_cast<int>(T::Intero) ||
                                c->Tipo() == static_cast<int>(T::Long) ||
                                c->Tipo() == static_cast<int>(T::ChiaveLunga));
    };
    if (intero(a) && intero(b)) return a->Intero() == b->Intero();
    return (a != nullptr ? a->Valore() : std::string()) ==
           (b != nullptr ? b->Valore() : std::string());
}

// `stessiCampi` over the tele_r key, on the fields found beforehand.
bool stessaChiaveTeleR(const ChiaveTeleR& riga, const ChiaveTeleR& chiave) {
    for (std::size_t i = 0; i < riga.size(); ++i)
        if (!stessoValore(riga[i], chiave[i])) return false;
    return true;
}

// Sets a field found beforehand, as `imposta` and `impostaIntero` do by name.
void impostaCampo(toolbox::RecordField* c, std::string_view valore) {
    if (c != nullptr) c->ImpostaValore(valore);
}
void impostaCampoIntero(toolbox::RecordField* c, long valore) {
    if (c != nullptr) c->ImpostaIntero(valore);
}

// The key of the worker's pay-data rows of the month (`tipo` is "R" and the month's letter) set on
// `tr` from his mtele record; the key fields, found once, for the rows read after it.
ChiaveTeleR impostaChiaveTeleR(toolbox::AISRecord& tr, std::string_view tipo, long anno, long mese,
                               const toolbox::AISRecord& mtele) {
    const ChiaveTeleR chiave = campiChiaveTeleR(tr);
    impostaCampo(chiave[0], tipo);
    impostaCampoIntero(chiave[1], anno);
    impostaCampoIntero(chiave[2], mese);
    impostaCampo(chiave[3], testo(mtele, "MTMATRINPS"));
    impostaCampo(chiave[4], testo(mtele, "MTCFDIP"));
    impostaCampoIntero(chiave[5], intero(mtele, "MTNUMELE"));
    return chiave;
}

// The union-dues and arrears elements: the row type letter and whether the rows are keyed by the
// previous month's tele_p record.
struct ContributoSindacale {
    std::string_view nome;
    char lettera;
    bool mesePrecedente;
};

constexpr std::array<ContributoSindacale, 12> contributiSindacali = {{
    {"ContribSindAnno", 'A', false},
    {"ContribSindAnnoMP", 'A', true},
    {"ContribSindAnnoFondi", 'B', false},
    {"ContribSindAnnoFondiMP", 'B', true},
    {"ContribSindAnnoFS", 'C', false},
    {"ContribSindAnnoFSMP", 'C', true},
    {"ArretratiEsattoriali", 'D', false},
    {"ArretratiEsattorialiMP", 'D', true},
    {"ArretratiAnte95", 'E', false},
    {"ArretratiAnte95MP", 'E', true},
    {"ContribSindAnnoIPOST", 'I', false},
    {"ContribSindAnnoIPOSTMP", 'I', true},
}};

const ContributoSindacale* contributoSindacale(std::string_view nome) {
    for (const auto& c : contributiSindacali)
        if (c.nome == nome) return &c;
    return nullptr;
}

// The elements the family answers besides the union dues (fnGestisciSezione and fnRegolaFoglia).
// An element that gets a rule there must be listed here.
constexpr std::string_view elementiFamiglia[] = {"Agevolazione",
                                                 "AnnoMeseCIG",
                                                 "AnnoMeseMP",
                                                 "AnnoMeseVarRetr",
                                                 "CA",
                                                 "CIGPregressa",
                                                 "CalGiorn2011",
                                                 "Contributo",
                                                 "Conv",
                                                 "ConvBilat",
                                                 "DatiParticolari",
                                                 "DatiRetributivi",
                                                 "DifferenzeAccreditoDomic",
                                                 "DifferenzeAccreditoDomicMP",
                                                 "DifferenzeAccreditoRetr",
                                                 "DifferenzeAccreditoRetrMP",
                                                 "DiminuzioneImponibile",
                                                 "E0_PeriodoNelMese",
                                                 "GG_2011",
                                                 "GiorniContribuiti",
                                                 "GiorniUtiliPreav",
                                                 "GiorniUtiliPreavMP",
                                                 "GiorniUtiliPreav",
                                                 "GiorniUtiliPreavMP",
                                                 "GiornoRetr",
                                                 "GiornoRetrMP",
                                                 "IdMese",
                                                 "IdentEventoCIG_GG",
                                                 "IdentEventoCIG_GG_MP",
                                                 "ImpANF",
                                                 "ImpANF_Magg",
                                                 "InfoAggCausaliContrib",
                                                 "InfoAggEvento",
                                                 "InfoAggEvento_MP",
                                                 "LavDomicilio",
                                                 "Lavorato_2011",
                                                 "MesePrecedente",
                                                 "NumApprovazioneASOCred_GG",
                                                 "NumApprovazioneASOCred_GG_MP",
                                                 "NumGG_DatRet",
                                                 "NumGiorniPreav",
                                                 "NumGiorniPreavMP",
                                                 "NumOre_DatRet",
                                                 "NumSettimanePreav",
                                                 "NumSettimanePreavMP",
                                                 "OreContribuite",
                                                 "PagDiretto",
                                                 "Partita",
                                                 "PartitaMP",
                                                 "PreavvisoFS",
                                                 "PreavvisoFSMP",
                                                 "PreavvisoIPOST",
                                                 "PreavvisoIPOSTMP",
                                                 "SettimanaCIG",
                                                 "SettimanaDomic",
                                                 "SettimanaRetr",
                                                 "SettimanaRetrMP",
                                                 "SettimaneUtiliPreav",
                                                 "SettimaneUtiliPreavMP",
                                                 "TipoImporto",
                                                 "TipoImporto_Magg",
                                                 "TipoInfoAggEvento",
                                                 "V1_PeriodoPrecedente",
                                                 "VarRetributive"};

// Whether the element is one the family answers. The handler is asked for every element of the
// file and most are none of the family's: one look-up instead of the whole chain of rules.
bool elementoDellaFamiglia(std::string_view nome) {
    static const std::unordered_set<std::string_view> nomi = [] {
        std::unordered_set<std::string_view> n(std::begin(elementiFamiglia),
                                               std::end(elementiFamiglia));
        for (const auto& c : contributiSindacali)
            n.insert(c.nome);
        return n;
    }();
    return nomi.contains(nome);
}

// Sets a family's flag for the life of the guard, and clears it on every way out.
class FlagInCorso {
  public:
    explicit FlagInCorso(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagInCorso() { flag_ = false; }
    FlagInCorso(const FlagInCorso&) = delete;
    FlagInCorso& operator=(const FlagInCorso&) = delete;

  private:
    bool& flag_;
};

}  // namespace

// The company's archive for one reader's walk. The handle opened for the company stays open for
// the readers of its other workers (opening an archive costs far more than reading it); a reader
// that runs while another walks the same archive opens its own. A failed opening is told, and
// tried again, at every call.
class LettoriDatiRetributivi::ArchivioAzienda {
  public:
    ArchivioAzienda(LettoriDatiRetributivi& lettori, std::string_view nome) {
        auto voce = lettori.archiviCondivisi_.find(nome);
        if (voce == lettori.archiviCondivisi_.end())
            voce = lettori.archiviCondivisi_.emplace(std::string(nome), ArchivioCondiviso{}).first;
        ArchivioCondiviso& condiviso = voce->second;
        if (condiviso.inUso) {
            proprio_ = std::make_unique<toolbox::AISArchivio>();
            apri(lettori, *proprio_, nome);
            archivio_ = proprio_.get();
            return;
        }
        if (condiviso.archivio == nullptr || condiviso.azienda != lettori.s_.azienda) {
            condiviso.archivio = std::make_unique<toolbox::AISArchivio>();
            condiviso.azienda = lettori.s_.azienda;
            if (!apri(lettori, *condiviso.archivio, nome)) {
                archivio_ = condiviso.archivio.get();
                fallito_ = std::move(condiviso.archivio);
                condiviso.azienda = -1;
                return;
            }
        }
        archivio_ = condiviso.archivio.get();
        inUso_ = &condiviso.inUso;
        *inUso_ = true;
    }
    ~ArchivioAzienda() {
        if (inUso_ != nullptr) *inUso_ = false;
        if (proprio_ != nullptr) proprio_->Chiudi();
    }
    ArchivioAzienda(const ArchivioAzienda&) = delete;
    ArchivioAzienda& operator=(const ArchivioAzienda&) = delete;
    bool Aperto() const {
        return !archivio_->AperturaFallita() && archivio_->NumeroArchivio() >= 0;
    }
    int Numero() const { return archivio_->NumeroArchivio(); }

  private:
    static bool apri(LettoriDatiRetributivi& lettori, toolbox::AISArchivio& archivio,
                     std::string_view nome) {
        if (archivio.OpenTable(fmt::format("/usr/lav/{:04d}/{}", lettori.s_.azienda, nome), 1, 1))
            return true;
        lettori.sorgenteNonLeggibile(archivio.ErroreIsam());
        return false;
    }

    toolbox::AISArchivio* archivio_ = nullptr;
    std::unique_ptr<toolbox::AISArchivio> proprio_;
    std::unique_ptr<toolbox::AISArchivio> fallito_;
    bool* inUso_ = nullptr;
};

LettoriDatiRetributivi::LettoriDatiRetributivi(StatoInvioRetributivi stato) : s_(stato) {}

bool LettoriDatiRetributivi::InCorso(const std::string& famiglia) const {
    const auto f = inCorso_.find(famiglia);
    return f != inCorso_.end() && f->second;
}

std::string LettoriDatiRetributivi::meseLettera() const {
    const std::string tipo = s_.recMtele ? testo(*s_.recMtele, "MTTR_PER") : std::string();
    return tipo.size() > 1 ? tipo.substr(1, 1) : std::string("C");
}

char LettoriDatiRetributivi::tipoLavoratore() const {
    const std::string tipo = s_.recMtele ? testo(*s_.recMtele, "MTTR_PER") : std::string();
    return tipo.empty() ? ' ' : tipo[0];
}

bool LettoriDatiRetributivi::fnIsLavoratoreSportSpettacolo() const {
    // The worker record marks sports and entertainment workers with "D" or "C", as the
    // declaration engine reads it.
    if (!s_.recMtele) return false;
    const std::string segno = testo(*s_.recMtele, "MT_SPORTIVO_SPETTACOLO");
    return segno == "D" || segno == "C";
}

void LettoriDatiRetributivi::sorgenteNonLeggibile(int errore) {
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Errore;
    m.testo = fmt::format("Errore <{}> in apertura archivio.", errore);
    base::servizioMessaggi().mostra(m);
    // The worker's elements from this archive are missing: he is not marked as sent, and the
    // report says the file is incomplete.
    s_.sorgenteIlleggibile = true;
    s_.sorgentiIlleggibiliNelGiro = true;
}

void LettoriDatiRetributivi::copiaInMotore(int layout, const toolbox::AISRecord& sorgente) {
    // The image covers the record, or its empty form the rest.
    if (auto* r = s_.motore.RecordMappa(layout); r != nullptr) r->ImpostaBuffer(sorgente.Buffer());
}

LettoriDatiRetributivi::RecordPrestato LettoriDatiRetributivi::recordVuoto(int layout) {
    auto& scorta = scortaRecord_[layout];
    std::unique_ptr<toolbox::AISRecord> r;
    if (!scorta.empty()) {
        r = std::move(scorta.back());
        scorta.pop_back();
    } else {
        r = s_.pds.RecordVuoto(layout);
    }
    if (r == nullptr) return RecordPrestato(nullptr, [](toolbox::AISRecord*) {});
    return RecordPrestato(r.release(), [this, layout](toolbox::AISRecord* prestato) {
        // Back in the stock empty and bound to no archive, as a new one.
        prestato->Svuota();
        prestato->ImpostaNumeroArchivio(-1);
        scortaRecord_[layout].emplace_back(prestato);
    });
}

void LettoriDatiRetributivi::svuotaInMotore(int layout) {
    if (auto* r = s_.motore.RecordMappa(layout); r != nullptr) r->Svuota();
}

toolbox::AISRecord& LettoriDatiRetributivi::recordProprio(std::unique_ptr<toolbox::AISRecord>& r,
                                                          int layout,
                                                          const toolbox::AISRecord& legatoA) {
    if (r == nullptr) r = s_.pds.RecordVuoto(layout);
    if (r == nullptr) r = std::make_unique<toolbox::AISRecord>(legatoA.Lunghezza());
    r->ImpostaNumeroArchivio(legatoA.NumeroArchivio());
    return *r;
}

void LettoriDatiRetributivi::chiaveTeleR(toolbox::AISRecord& r, const std::string& tipo,
                                         long numero) const {
    const auto& mt = *s_.recMtele;
    r.Svuota();
    imposta(r, "TRTR_PER", tipo);
    impostaIntero(r, "TRANNO", intero(mt, "MTANNO"));
    impostaIntero(r, "TRMESE", intero(mt, "MTMESE"));
    imposta(r, "TRMATRINPS", testo(mt, "MTMATRINPS"));
    imposta(r, "TRCFDIP", testo(mt, "MTCFDIP"));
    impostaIntero(r, "TRNUMELE", intero(mt, "MTNUMELE"));
    impostaIntero(r, "TRDATRET", numero);
    impostaIntero(r, "TRPROREC", 0);
}

bool LettoriDatiRetributivi::fnRigheDelMese(int numeroArchivio, std::string_view archivio,
                                            int layout, std::string_view prefisso,
                                            const std::string& tipo, long anno, long mese) {
    const auto chiave = std::make_tuple(s_.azienda, std::string(archivio), tipo, anno, mese);
    if (const auto it = righeDelMese_.find(chiave); it != righeDelMese_.end()) return it->second;
    auto r = recordVuoto(layout);
    // Without a record to look with, every worker is looked up as before.
    if (r == nullptr) return true;
    const auto nome = [prefisso](std::string_view campo) {
        return std::string(prefisso) + std::string(campo);
    };
    // The lowest key of the kind's month: the worker's parts of the key below any stored value.
    r->Svuota();
    std::string immagine = r->Buffer();
    for (const char* campo : {"MATRINPS", "CFDIP"})
        if (const auto* c = r->Campo(nome(campo)); c != nullptr)
            std::fill_n(immagine.begin() + c->Offset(), c->Lunghezza(), '\0');
    r->ImpostaBuffer(immagine);
    imposta(*r, nome("TR_PER"), tipo);
    impostaIntero(*r, nome("ANNO"), anno);
    impostaIntero(*r, nome("MESE"), mese);
    for (const char* campo : {"NUMELE", "DATRET", "PROREC"})
        impostaIntero(*r, nome(campo), std::numeric_limits<int16_t>::min());
    r->ImpostaNumeroArchivio(numeroArchivio);
    const bool presenti = r->Requery() == 0 && testo(*r, nome("TR_PER")) == tipo &&
                          intero(*r, nome("ANNO")) == anno && intero(*r, nome("MESE")) == mese;
    righeDelMese_.emplace(chiave, presenti);
    return presenti;
}

void LettoriDatiRetributivi::sbRipristinaCampoTrUniQuaSel() {
    const int layout = tipoLavoratore() == 'I' ? 20 : 5;
    if (auto* r = s_.motore.RecordMappa(layout); r != nullptr)
        imposta(*r, "TRUNIQUASEL", s_.trUniQuaSel);
}

// ---------------------------------------------------------------------------------------------
// Pay data of the month

void LettoriDatiRetributivi::sbCaricaRecordCollegatiDatiRetributivi(long numero) {
    if (tipoLavoratore() != 'D' || !s_.recTeleP || !s_.recTeleR) return;
    const std::string x = meseLettera();
    const auto& mt = *s_.recMtele;
    auto& tp = *s_.recTeleP;
    tp.Svuota();
    imposta(tp, "TPTR_PER", "P" + x);
    impostaIntero(tp, "TPMESE", intero(mt, "MTMESE"));
    impostaIntero(tp, "TPANNO", intero(mt, "MTANNO"));
    imposta(tp, "TPMATRINPS", testo(mt, "MTMATRINPS"));
    imposta(tp, "TPCFDIP", testo(mt, "MTCFDIP"));
    impostaIntero(tp, "TPNUMELE", intero(mt, "MTNUMELE"));
    impostaIntero(tp, "TPDATRET", numero);
    tp.Refresh();
    copiaInMotore(6, tp);
    fnCaricaCompagnoTeleP(tp);
    svuotaInMotore(5);
    auto& domicilio = recordProprio(m_oRecTeleRDomicilio, 5, *s_.recTeleR);
    chiaveTeleR(domicilio, "D" + x, numero);
    // No home work for this pay-data record: nothing of another record is carried over.
    if (domicilio.Refresh() != 0) domicilio.Svuota();
}

void LettoriDatiRetributivi::sbEsportaDatiRetributivi() {
    FlagInCorso flag(inCorso("DatiRetributivi"));
    if (!s_.recTeleR || !s_.recMtele) return;
    auto& tr = *s_.recTeleR;
    tr.Svuota();
    svuotaInMotore(5);
    const ChiaveTeleR chiaveTr =
        impostaChiaveTeleR(tr, "R" + meseLettera(), s_.anno, s_.mese, *s_.recMtele);
    auto campione = recordVuoto(5);
    if (campione != nullptr) campione->ImpostaBuffer(tr.Buffer());
    // The sample's key fields, found at the first row read.
    std::optional<ChiaveTeleR> chiaveCampione;
    std::string primoTeleR;
    std::string primoTeleP;
    bool primo = true;
    for (int stato = tr.Requery(); stato == 0; stato = tr.MoveNext()) {
        if (campione == nullptr) break;
        if (!chiaveCampione) chiaveCampione = campiChiaveTeleR(*campione);
        if (!stessaChiaveTeleR(chiaveTr, *chiaveCampione)) break;
        // The additional-information rows of the pay data take the identifiers of the
        // month's wage-supplement events of the daily calendar.
        sbAggiornaInfoAggiuntiveCig('C', 'C', static_cast<int32_t>(s_.azienda), tr);
        sbCaricaRecordCollegatiDatiRetributivi(intero(tr, "TRDATRET"));
        // The loader read other records through the same archive: this one again, so that the
        // walk goes on from it.
        tr.Refresh();
        s_.trUniQuaSel = testo(tr, "TRUNIQUASEL");
        if (primo) {
            primoTeleR = tr.Buffer();
            primoTeleP = s_.recTeleP ? s_.recTeleP->Buffer() : std::string();
            primo = false;
        }
        copiaInMotore(5, tr);
        if (s_.uniemensCig) sbCompletaDatiRetributiviUniemensCig(intero(tr, "TRDATRET"));
        sbRipristinaCampoTrUniQuaSel();
        bool esito = false;
        s_.motore.EsportaSezione("DatiRetributivi", 5, esito);
        // The element's readers may have moved the handle as well.
        tr.Refresh();
    }
    // The elements after the pay data read the worker's first pay-data record again (the empty
    // record when there was none).
    tr.ImpostaBuffer(primoTeleR);
    copiaInMotore(5, tr);
    if (s_.recTeleP) {
        s_.recTeleP->ImpostaBuffer(primoTeleP);
        copiaInMotore(6, *s_.recTeleP);
        if (primo)
            svuotaInMotore(pds::tele_p2::LAYOUT);
        else
            fnCaricaCompagnoTeleP(*s_.recTeleP);
    }
    if (const auto* r5 = s_.motore.RecordMappa(5); r5 != nullptr)
        s_.trUniQuaSel = testo(*r5, "TRUNIQUASEL");
}

// The periods of a public-sector worker's month (tele_r "I" + month letter), one
// E0_PeriodoNelMese each, loaded into the current pay-data record and the engine's record 20 for
// the period's elements. A probe (no element) reads the first period only and writes nothing.
// Afterwards both records hold the first period whose pay date is not 0 (the last when all are 0),
// from which the elements outside the periods take their values; cleared when there is none.
void LettoriDatiRetributivi::sbEsportaSezionePerRecordTeleR(
    const xml::SezioneEsportazione* oSezione, bool soloVerifica) {
    FlagInCorso flag(inCorso("E0_PeriodoNelMese"));
    if (!s_.recTeleR || !s_.recMtele) return;
    auto& tr = *s_.recTeleR;
    tr.Svuota();
    svuotaInMotore(20);
    const std::string tipo = testo(*s_.recMtele, "MTTR_PER");
    imposta(tr, "TRTR_PER", "I" + (tipo.size() > 1 ? tipo.substr(1, 1) : std::string()));
    impostaIntero(tr, "TRANNO", s_.anno);
    impostaIntero(tr, "TRMESE", s_.mese);
    imposta(tr, "TRMATRINPS", testo(*s_.recMtele, "MTMATRINPS"));
    imposta(tr, "TRCFDIP", testo(*s_.recMtele, "MTCFDIP"));
    impostaIntero(tr, "TRNUMELE", intero(*s_.recMtele, "MTNUMELE"));
    impostaIntero(tr, "TRDATRET", 0);
    impostaIntero(tr, "TRPROREC", 0);
    auto campione = recordVuoto(20);
    if (campione == nullptr) return;
    campione->ImpostaBuffer(tr.Buffer());
    std::string tenuto;
    long periodoTenuto = 0;
    for (int stato = tr.Requery(); stato == 0; stato = tr.MoveNext()) {
        if (!stessiCampi(tr, *campione,
                         {"TRTR_PER", "TRANNO", "TRMESE", "TRMATRINPS", "TRCFDIP", "TRNUMELE"}))
            break;
        // Read again by its own key: the period's elements may have moved the handle.
        tr.Refresh();
        s_.trUniQuaSel = testo(tr, "TRUNIQUASEL");
        if (periodoTenuto == 0) {
            tenuto = tr.Buffer();
            periodoTenuto = intero(tr, "TRDATRET");
        }
        copiaInMotore(20, tr);
        sbRipristinaCampoTrUniQuaSel();
        if (soloVerifica || oSezione == nullptr) break;
        bool esito = false;
        s_.motore.EsportaSezione(oSezione->Nome(), 5, esito);
        tr.Refresh();
    }
    tr.ImpostaBuffer(tenuto);
    copiaInMotore(20, tr);
}

// The earlier periods a public employee's declaration carries: the records "IP" of his month,
// position, tax code and element, one V1_PeriodoPrecedente each in key order. Each is loaded into
// the earlier-period record and the engine's record 20, with the selection kept from the month's
// periods; afterwards record 20 holds the last one written (the month's first period when there
// is none).
void LettoriDatiRetributivi::sbEsportaPeriodiPrecedenti(const xml::SezioneEsportazione& oSezione) {
    FlagInCorso flag(inCorso("V1_PeriodoPrecedente"));
    if (!s_.recTeleR || !s_.recMtele) return;
    auto& tr = recordProprio(m_oRecTeleRPeriodoPrecedente, 20, *s_.recTeleR);
    chiaveTeleR(tr, "IP", 0);
    // Without an earlier period the engine's record 20 keeps the month's first period for the
    // elements that follow.
    auto campione = recordVuoto(20);
    if (campione == nullptr) return;
    campione->ImpostaBuffer(tr.Buffer());
    for (int stato = tr.Requery(); stato == 0; stato = tr.MoveNext()) {
        if (!stessiCampi(tr, *campione,
                         {"TRTR_PER", "TRANNO", "TRMESE", "TRMATRINPS", "TRCFDIP", "TRNUMELE"}))
            break;
        copiaInMotore(20, tr);
        sbRipristinaCampoTrUniQuaSel();
        bool esito = false;
        s_.motore.EsportaSezione(oSezione.Nome(), 5, esito);
        // The period's elements may have moved the handle: back on this record for the next.
        tr.Refresh();
    }
}

// ---------------------------------------------------------------------------------------------
// Previous month

bool LettoriDatiRetributivi::fnCaricaTelePMP(long numero) {
    if (tipoLavoratore() != 'D' || !s_.recTeleP || !s_.recTeleR) return false;
    const auto& mt = *s_.recMtele;
    auto& tp = recordProprio(m_oRecTelePMP, 6, *s_.recTeleP);
    tp.Svuota();
    imposta(tp, "TPTR_PER", "PP");
    impostaIntero(tp, "TPMESE", intero(mt, "MTMESE"));
    impostaIntero(tp, "TPANNO", intero(mt, "MTANNO"));
    imposta(tp, "TPMATRINPS", testo(mt, "MTMATRINPS"));
    imposta(tp, "TPCFDIP", testo(mt, "MTCFDIP"));
    impostaIntero(tp, "TPNUMELE", intero(mt, "MTNUMELE"));
    impostaIntero(tp, "TPDATRET", numero);
    const bool trovatoP = tp.Refresh() == 0;
    svuotaInMotore(6);
    if (trovatoP) copiaInMotore(6, tp);
    const bool trovatoCompagno = fnCaricaCompagnoTeleP(tp);
    auto& domicilio = recordProprio(m_oRecTeleRDomicilioMP, 5, *s_.recTeleR);
    chiaveTeleR(domicilio, "DP", numero);
    const bool trovatoD = domicilio.Refresh() == 0;
    return trovatoP || trovatoD || trovatoCompagno;
}

// The companion of a tele_p record (tele_p2 of the same key) into the engine's record of its
// layout; emptied there when the record is not stored or the company has no such archive, which
// leaves the worker's other data to be written as they are.
bool LettoriDatiRetributivi::fnCaricaCompagnoTeleP(const toolbox::AISRecord& teleP) {
    svuotaInMotore(pds::tele_p2::LAYOUT);
    if (m_lAziendaTeleP2 != s_.azienda) {
        m_lAziendaTeleP2 = s_.azienda;
        m_oArcTeleP2 = std::make_unique<toolbox::AISArchivio>();
        if (!m_oArcTeleP2->OpenTable(fmt::format("/usr/lav/{:04d}/tele_p2", s_.azienda), 1, 1) &&
            m_oArcTeleP2->ErroreIsam() != isam::ENOENT_ARCHIVIO)
            sorgenteNonLeggibile(m_oArcTeleP2->ErroreIsam());
    }
    if (m_oArcTeleP2 == nullptr || m_oArcTeleP2->AperturaFallita()) return false;
    if (m_oRecTeleP2 == nullptr) m_oRecTeleP2 = s_.pds.RecordVuoto(pds::tele_p2::LAYOUT);
    if (m_oRecTeleP2 == nullptr) return false;
    auto& compagno = *m_oRecTeleP2;
    compagno.Svuota();
    compagno.ImpostaNumeroArchivio(m_oArcTeleP2->NumeroArchivio());
    // The key is tele_p's, at the same places.
    const auto chiave = static_cast<std::size_t>(pds::tele_p2::TPDATRET.fine());
    compagno.ImpostaBuffer(teleP.Buffer().substr(0, chiave) + compagno.Buffer().substr(chiave));
    if (compagno.Refresh() != 0) return false;
    copiaInMotore(pds::tele_p2::LAYOUT, compagno);
    return true;
}

void LettoriDatiRetributivi::sbCaricaAziendaSportSpetMP(const toolbox::AISRecord& rp) {
    namespace rmp = pds::tele_rmp;
    namespace tr = pds::tele_r;
    const int layout = rmp::tracciato.numeroLayout;
    toolbox::AISRecord* motore = s_.motore.RecordMappa(layout);
    if (motore == nullptr) return;
    motore->Svuota();
    if (m_lAziendaTeleRMp != s_.azienda) {
        m_lAziendaTeleRMp = s_.azienda;
        m_oArcTeleRMp = std::make_unique<toolbox::AISArchivio>();
        // A company set up before the archive has no companion records: the pay record's own
        // fields are read.
        if (!m_oArcTeleRMp->OpenTable(fmt::format("/usr/lav/{:04d}/tele_rmp", s_.azienda), 1, 1) &&
            m_oArcTeleRMp->ErroreIsam() != isam::ENOENT_ARCHIVIO)
            sorgenteNonLeggibile(m_oArcTeleRMp->ErroreIsam());
    }
    if (m_oRecTeleRMp == nullptr) m_oRecTeleRMp = s_.pds.RecordVuoto(layout);
    if (m_oRecTeleRMp == nullptr) return;
    auto& compagno = *m_oRecTeleRMp;
    compagno.Svuota();
    // The key is tele_r's, at the same places.
    static_assert(rmp::RMP_PROGRESSIVO_3.fine() == tr::TR_PROGRESSIVO_3.fine() &&
                  rmp::RMP_LAVORATORE.offset == tr::TR_LAVORATORE.offset);
    const auto chiave = static_cast<std::size_t>(rmp::RMP_PROGRESSIVO_3.fine());
    if (pds::testo(rp.Buffer(), tr::TR_TIPO) != "RP") return;
    bool trovato = false;
    if (m_oArcTeleRMp != nullptr && !m_oArcTeleRMp->AperturaFallita()) {
        compagno.ImpostaNumeroArchivio(m_oArcTeleRMp->NumeroArchivio());
        compagno.ImpostaBuffer(rp.Buffer().substr(0, chiave) + compagno.Buffer().substr(chiave));
        trovato = compagno.Refresh() == 0;
        compagno.ImpostaNumeroArchivio(-1);
        if (!trovato) compagno.Svuota();
    }
    std::string gruppo = trovato ? testo(compagno, rmp::RMP_CODICE_GRUPPO.nome) : std::string();
    std::string attivita = trovato ? testo(compagno, rmp::RMP_NUMERO_ATTIVITA.nome) : std::string();
    if (fnCodiceInCifre(gruppo, CIFRE_CODICE_GRUPPO).empty() &&
        fnCodiceInCifre(attivita, CIFRE_NUMERO_ATTIVITA).empty()) {
        gruppo = pds::testo(rp.Buffer(), tr::TRMP_CODGRU);
        attivita = pds::testo(rp.Buffer(), tr::TRMP_NUMATT);
    }
    compagno.ImpostaBuffer(rp.Buffer().substr(0, chiave) + compagno.Buffer().substr(chiave));
    imposta(compagno, rmp::RMP_CODICE_GRUPPO.nome, fnCodiceInCifre(gruppo, CIFRE_CODICE_GRUPPO));
    imposta(compagno, rmp::RMP_NUMERO_ATTIVITA.nome,
            fnCodiceInCifre(attivita, CIFRE_NUMERO_ATTIVITA));
    copiaInMotore(layout, compagno);
}

bool LettoriDatiRetributivi::fnCaricaDatiRetributiviMP(long numero) {
    bool trovato = false;
    if (tipoLavoratore() == 'D' && s_.recTeleR) {
        auto& rp = recordProprio(m_oRecTeleRMP, 5, *s_.recTeleR);
        chiaveTeleR(rp, "RP", numero);
        trovato = rp.Refresh() == 0;
        svuotaInMotore(5);
        if (trovato) copiaInMotore(5, rp);
        if (trovato)
            sbCaricaAziendaSportSpetMP(rp);
        else
            svuotaInMotore(pds::tele_rmp::tracciato.numeroLayout);
        sbRipristinaCampoTrUniQuaSel();
    }
    const bool altri = fnCaricaTelePMP(numero);
    return trovato || altri;
}

bool LettoriDatiRetributivi::fnEsportaMesePrecedente(bool soloVerifica) {
    FlagInCorso flag(inCorso("MesePrecedente"));
    if (!s_.recTeleR || !s_.recMtele) return false;
    auto& tr = *s_.recTeleR;
    tr.Svuota();
    svuotaInMotore(5);
    const ChiaveTeleR chiaveTr =
        impostaChiaveTeleR(tr, "R" + meseLettera(), s_.anno, s_.mese, *s_.recMtele);
    auto campione = recordVuoto(5);
    if (campione == nullptr) return false;
    campione->ImpostaBuffer(tr.Buffer());
    // The sample's key fields, found at the first row read.
    std::optional<ChiaveTeleR> chiaveCampione;
    bool esportato = false;
    for (int stato = tr.Requery(); stato == 0; stato = tr.MoveNext()) {
        if (!chiaveCampione) chiaveCampione = campiChiaveTeleR(*campione);
        if (!stessaChiaveTeleR(chiaveTr, *chiaveCampione)) break;
        // The previous month's wage-supplement events of the daily calendar give their
        // identifiers to the additional-information rows.
        sbAggiornaInfoAggiuntiveCig('P', 'C', static_cast<int32_t>(s_.azienda), tr);
        s_.trUniQuaSel = testo(tr, "TRUNIQUASEL");
        if (fnCaricaDatiRetributiviMP(intero(tr, "TRDATRET"))) {
            if (!soloVerifica) {
                bool esito = false;
                s_.motore.EsportaSezione("MesePrecedente", 5, esito);
            }
            esportato = true;
        }
        sbRipristinaCampoTrUniQuaSel();
        tr.Refresh();
    }
    return esportato;
}

// ---------------------------------------------------------------------------------------------
// Rows of tele_rv and tele_s

void LettoriDatiRetributivi::sbEsportaVarRetributive(const xml::SezioneEsportazione& oSezione) {
    FlagInCorso flag(inCorso("VarRetributive"));
    sbEsportaRigheTeleRv(oSezione, "tele_rv", "AC", 9);
}

void LettoriDatiRetributivi::sbEsportaInfoAggCausali(const xml::SezioneEsportazione& oSezione) {
    FlagInCorso flag(inCorso("InfoAggCausaliContrib"));
    // In the wage-supplement flow the additional information lives in its own archive.
    sbEsportaRigheTeleRv(oSezione, s_.uniemensCig ? "unicigrv" : "tele_rv", "KC", 36);
}

void LettoriDatiRetributivi::sbEsportaRigheTeleRv(const xml::SezioneEsportazione& oSezione,
                                                  std::string_view archivio,
                                                  std::string_view tipoRiga, int layoutMotore) {
    if (!s_.recTeleR) return;
    ArchivioAzienda arc(*this, archivio);
    auto riga = recordVuoto(9);
    auto chiave = recordVuoto(9);
    if (!arc.Aperto() || riga == nullptr || chiave == nullptr) return;
    const auto& tr = *s_.recTeleR;
    imposta(*chiave, "TRVTR_PER", tipoRiga);
    impostaIntero(*chiave, "TRVANNO", intero(tr, "TRANNO"));
    impostaIntero(*chiave, "TRVMESE", intero(tr, "TRMESE"));
    imposta(*chiave, "TRVMATRINPS", testo(tr, "TRMATRINPS"));
    imposta(*chiave, "TRVCFDIP", testo(tr, "TRCFDIP"));
    impostaIntero(*chiave, "TRVNUMELE", intero(tr, "TRNUMELE"));
    impostaIntero(*chiave, "TRVDATRET", intero(tr, "TRDATRET"));
    riga->ImpostaBuffer(chiave->Buffer());
    riga->ImpostaNumeroArchivio(arc.Numero());
    for (int stato = riga->Requery(); stato == 0; stato = riga->MoveNext()) {
        if (!stessiCampi(*riga, *chiave,
                         {"TRVTR_PER", "TRVANNO", "TRVMESE", "TRVMATRINPS", "TRVCFDIP", "TRVNUMELE",
                          "TRVDATRET"}))
            break;
        copiaInMotore(layoutMotore, *riga);
        bool esito = false;
        s_.motore.EsportaSezione(oSezione.Nome(), 5, esito);
    }
}

bool LettoriDatiRetributivi::fnEsportaRigheVociLavoratore(const xml::SezioneEsportazione* oSezione,
                                                          char tipo, int layoutMotore,
                                                          std::string_view famiglia) {
    FlagInCorso flag(inCorso(oSezione != nullptr ? oSezione->Nome() : std::string(famiglia)));
    if (!s_.recMtele) return false;
    const bool teleS = layoutMotore == 7;
    // The key fields of the rows, named once for the two archives: the rows are looked for at
    // every element that has them.
    enum Chiave { TrPer, Anno, Mese, Matrinps, Cfdip, Numele, Datret, Prorec };
    static const auto nomiChiave = [](std::string_view prefisso) {
        std::array<std::string, 8> nomi;
        const std::string_view campi[] = {"TR_PER", "ANNO",   "MESE",   "MATRINPS",
                                          "CFDIP",  "NUMELE", "DATRET", "PROREC"};
        for (std::size_t i = 0; i < nomi.size(); ++i)
            nomi[i] = std::string(prefisso) + std::string(campi[i]);
        return nomi;
    };
    static const std::array<std::string, 8> nomiTeleS = nomiChiave("TS");
    static const std::array<std::string, 8> nomiTeleRv = nomiChiave("TRV");
    const std::array<std::string, 8>& nomi = teleS ? nomiTeleS : nomiTeleRv;
    const auto nome = [&nomi](Chiave campo) -> const std::string& { return nomi[campo]; };
    ArchivioAzienda arc(*this, teleS ? "tele_s" : "tele_rv");
    if (!arc.Aperto()) return false;
    const auto& mt = *s_.recMtele;
    const std::string tipoRecord = testo(mt, "MTTR_PER");
    const std::string tipoRighe =
        std::string(1, tipo) + (tipoRecord.size() > 1 ? tipoRecord.substr(1, 1) : "C");
    // Most kinds have no row in a company's month: the walk is not started for each worker.
    if (!fnRigheDelMese(arc.Numero(), teleS ? "tele_s" : "tele_rv", layoutMotore,
                        teleS ? "TS" : "TRV", tipoRighe, s_.anno, s_.mese))
        return false;
    auto riga = recordVuoto(layoutMotore);
    auto chiave = recordVuoto(layoutMotore);
    if (riga == nullptr || chiave == nullptr) return false;
    imposta(*chiave, nome(TrPer), tipoRighe);
    impostaIntero(*chiave, nome(Anno), s_.anno);
    impostaIntero(*chiave, nome(Mese), s_.mese);
    imposta(*chiave, nome(Matrinps), testo(mt, "MTMATRINPS"));
    imposta(*chiave, nome(Cfdip), testo(mt, "MTCFDIP"));
    impostaIntero(*chiave, nome(Numele), intero(mt, "MTNUMELE"));
    impostaIntero(*chiave, nome(Datret), s_.recTeleP ? intero(*s_.recTeleP, "TPDATRET") : 0);
    impostaIntero(*chiave, nome(Prorec), 0);
    riga->ImpostaBuffer(chiave->Buffer());
    riga->ImpostaNumeroArchivio(arc.Numero());
    const std::string tipoRiga(1, tipo);
    // The walk goes on while kind, period, position, worker and element stay those of the key.
    const auto chiavi = std::span<const std::string>(nomi).first(Datret);
    // The ordinary supplement's additional contribution is one element; so are the incentives
    // before November 2011.
    const bool soloUno =
        !teleS &&
        (tipo == 'P' || (tipo == 'V' && (s_.anno < 2011 || (s_.anno == 2011 && s_.mese < 11))));
    bool trovata = false;
    for (int stato = riga->Requery(); stato == 0; stato = riga->MoveNext()) {
        if (!std::all_of(chiavi.begin(), chiavi.end(), [&](const std::string& c) {
                return testo(*riga, c) == testo(*chiave, c);
            }))
            break;
        copiaInMotore(layoutMotore, *riga);
        if (!fnRigaConImporto(tipoRiga, layoutMotore, *riga)) continue;
        trovata = true;
        if (oSezione == nullptr) break;
        bool esito = false;
        s_.motore.EsportaSezione(oSezione->Nome(), 5, esito);
        if (soloUno) break;
    }
    return trovata;
}

void LettoriDatiRetributivi::sbEsportaAgevolazioni(const xml::SezioneEsportazione& oSezione) {
    FlagInCorso flag(inCorso("Agevolazione"));
    if (!s_.recMtele) return;
    ArchivioAzienda arc(*this, "tele_rv");
    auto riga = recordVuoto(9);
    auto chiave = recordVuoto(9);
    if (!arc.Aperto() || riga == nullptr || chiave == nullptr) return;
    const auto& mt = *s_.recMtele;
    imposta(*chiave, "TRVTR_PER", std::string(tipoLavoratore() == 'C' ? "B" : "C") + meseLettera());
    impostaIntero(*chiave, "TRVANNO", intero(mt, "MTANNO"));
    impostaIntero(*chiave, "TRVMESE", intero(mt, "MTMESE"));
    imposta(*chiave, "TRVMATRINPS", testo(mt, "MTMATRINPS"));
    imposta(*chiave, "TRVCFDIP", testo(mt, "MTCFDIP"));
    impostaIntero(*chiave, "TRVNUMELE", intero(mt, "MTNUMELE"));
    riga->ImpostaBuffer(chiave->Buffer());
    riga->ImpostaNumeroArchivio(arc.Numero());
    for (int stato = riga->Requery(); stato == 0; stato = riga->MoveNext()) {
        // Every row of the worker-month, whatever its pay-data number.
        if (!stessiCampi(
                *riga, *chiave,
                {"TRVTR_PER", "TRVANNO", "TRVMESE", "TRVMATRINPS", "TRVCFDIP", "TRVNUMELE"}))
            break;
        copiaInMotore(9, *riga);
        bool esito = false;
        s_.motore.EsportaSezione(oSezione.Nome(), 5, esito);
    }
}

void LettoriDatiRetributivi::sbEsportaContributiSindacali(
    const xml::SezioneEsportazione& oSezione) {
    FlagInCorso flag(inCorso("ContribSind"));
    const ContributoSindacale* tipo = contributoSindacale(oSezione.Nome());
    const toolbox::AISRecord* tp = tipo == nullptr        ? nullptr
                                   : tipo->mesePrecedente ? m_oRecTelePMP.get()
                                                          : s_.recTeleP.get();
    if (tp == nullptr) return;
    ArchivioAzienda arc(*this, "tele_s");
    auto riga = recordVuoto(7);
    auto chiave = recordVuoto(7);
    if (!arc.Aperto() || riga == nullptr || chiave == nullptr) return;
    const std::string tipoTp = testo(*tp, "TPTR_PER");
    imposta(*chiave, "TSTR_PER",
            std::string(1, tipo->lettera) + (tipoTp.size() > 1 ? tipoTp.substr(1, 1) : ""));
    impostaIntero(*chiave, "TSANNO", intero(*tp, "TPANNO"));
    impostaIntero(*chiave, "TSMESE", intero(*tp, "TPMESE"));
    imposta(*chiave, "TSMATRINPS", testo(*tp, "TPMATRINPS"));
    imposta(*chiave, "TSCFDIP", testo(*tp, "TPCFDIP"));
    impostaIntero(*chiave, "TSNUMELE", intero(*tp, "TPNUMELE"));
    impostaIntero(*chiave, "TSDATRET", intero(*tp, "TPDATRET"));
    riga->ImpostaBuffer(chiave->Buffer());
    riga->ImpostaNumeroArchivio(arc.Numero());
    for (int stato = riga->Requery(); stato == 0; stato = riga->MoveNext()) {
        if (!stessiCampi(
                *riga, *chiave,
                {"TSTR_PER", "TSANNO", "TSMESE", "TSMATRINPS", "TSCFDIP", "TSNUMELE", "TSDATRET"}))
            break;
        // A union official's row is declared whole or not at all: INPS's schema wants its pay
        // and its period, which a row without them cannot give.
        if (tipo->lettera == 'A' && (vuoto(riga.get(), "TSCSIMPONIB") ||
                                     vuoto(riga.get(), "TSCSDAL") || vuoto(riga.get(), "TSCSAL")))
            continue;
        copiaInMotore(7, *riga);
        bool esito = false;
        s_.motore.EsportaSezione(oSezione.Nome(), 5, esito);
    }
}

// Notice periods kept in tele_s: family "J" for the public-sector funds (PreavvisoFS), "K" for
// the former postal fund (PreavvisoIPOST). The previous-month elements read the same rows as the
// month's own. The pay date of the current tele_p only places the walk: the rows of the worker's
// later pay dates of the month follow and are written too.
void LettoriDatiRetributivi::sbEsportaPreavvisoTeleS(const xml::SezioneEsportazione& oSezione) {
    FlagInCorso flag(inCorso("PreavvisoTeleS"));
    const std::string& nome = oSezione.Nome();
    const char lettera = nome.find("PreavvisoFS") != std::string::npos      ? 'J'
                         : nome.find("PreavvisoIPOST") != std::string::npos ? 'K'
                                                                            : '\0';
    if (lettera == '\0' || !s_.recMtele) return;
    ArchivioAzienda arc(*this, "tele_s");
    auto riga = recordVuoto(7);
    auto chiave = recordVuoto(7);
    if (!arc.Aperto() || riga == nullptr || chiave == nullptr) return;
    const std::string tipo = testo(*s_.recMtele, "MTTR_PER");
    imposta(*chiave, "TSTR_PER",
            std::string(1, lettera) + (tipo.size() > 1 ? tipo.substr(1, 1) : ""));
    impostaIntero(*chiave, "TSANNO", s_.anno);
    impostaIntero(*chiave, "TSMESE", s_.mese);
    imposta(*chiave, "TSMATRINPS", testo(*s_.recMtele, "MTMATRINPS"));
    imposta(*chiave, "TSCFDIP", testo(*s_.recMtele, "MTCFDIP"));
    impostaIntero(*chiave, "TSNUMELE", intero(*s_.recMtele, "MTNUMELE"));
    impostaIntero(*chiave, "TSDATRET", s_.recTeleP ? intero(*s_.recTeleP, "TPDATRET") : 0);
    impostaIntero(*chiave, "TSPROREC", 0);
    riga->ImpostaBuffer(chiave->Buffer());
    riga->ImpostaNumeroArchivio(arc.Numero());
    for (int stato = riga->Requery(); stato == 0; stato = riga->MoveNext()) {
        if (!stessiCampi(*riga, *chiave,
                         {"TSTR_PER", "TSANNO", "TSMESE", "TSMATRINPS", "TSCFDIP", "TSNUMELE"}))
            break;
        copiaInMotore(7, *riga);
        bool esito = false;
        s_.motore.EsportaSezione(nome, 5, esito);
    }
}

// ---------------------------------------------------------------------------------------------
// Weeks, differences, contributions abroad, earlier wage supplements, authorisation codes

void LettoriDatiRetributivi::sbEsportaSettimane(const xml::SezioneEsportazione& oSezione) {
    FlagInCorso flag(inCorso("Settimana"));
    const std::string& nome = oSezione.Nome();
    std::string suffisso = "CIG";
    if (nome.find("Retr") != std::string::npos) suffisso = nome.ends_with("MP") ? "RetrMP" : "Retr";
    const auto* paga = s_.motore.RecordMappa(5);
    if (paga == nullptr) return;
    // The weeks are read from a copy: each export overwrites the first week slot of record 5.
    auto copia = recordVuoto(5);
    if (copia == nullptr) return;
    copia->ImpostaBuffer(paga->Buffer());
    for (int i = 1; i <= oSezione.NumeroOccorrenze(); ++i)
        sbEsportaSettimana(s_.motore, *copia, suffisso, i);
}

void LettoriDatiRetributivi::sbEsportaSettimaneDomic(const xml::SezioneEsportazione& oSezione) {
    FlagInCorso flag(inCorso("SettimanaDomic"));
    if (oSezione.Nome() != "SettimanaDomic" || !m_oRecTeleRDomicilio || !s_.recTeleR) return;
    const auto& sorgente = *m_oRecTeleRDomicilio;
    ArchivioAzienda arc(*this, "tele_r");
    auto riga = recordVuoto(5);
    auto chiave = recordVuoto(5);
    if (!arc.Aperto() || riga == nullptr || chiave == nullptr) return;
    const std::string tipo = testo(sorgente, "TRTR_PER");
    imposta(*chiave, "TRTR_PER", "E" + (tipo.size() > 1 ? tipo.substr(1, 1) : std::string()));
    for (const char* campo : {"TRANNO", "TRMESE", "TRNUMELE"})
        impostaIntero(*chiave, campo, intero(sorgente, campo));
    for (const char* campo : {"TRMATRINPS", "TRCFDIP"})
        imposta(*chiave, campo, testo(sorgente, campo));
    riga->ImpostaBuffer(chiave->Buffer());
    riga->ImpostaNumeroArchivio(arc.Numero());
    for (int stato = riga->Requery(); stato == 0; stato = riga->MoveNext()) {
        if (!stessiCampi(*riga, *chiave,
                         {"TRTR_PER", "TRANNO", "TRMESE", "TRMATRINPS", "TRCFDIP", "TRNUMELE"}))
            break;
        // Every home-work week is a record of its own, with its data in week slot 1.
        sbEsportaSettimana(s_.motore, *riga, "Domic", 1);
    }
}

void LettoriDatiRetributivi::sbEsportaDifferenzeAccredito(
    const xml::SezioneEsportazione& oSezione) {
    FlagInCorso flag(inCorso("DifferenzeAccredito"));
    const std::string suffisso =
        oSezione.Nome().substr(std::string_view("DifferenzeAccredito").size());
    const toolbox::AISRecord* sorgente = nullptr;
    if (suffisso == "Retr")
        sorgente = s_.recTeleR.get();
    else if (suffisso == "RetrMP")
        sorgente = m_oRecTeleRMP.get();
    else if (suffisso == "Domic")
        sorgente = m_oRecTeleRDomicilio.get();
    else if (suffisso == "DomicMP")
        sorgente = m_oRecTeleRDomicilioMP.get();
    if (sorgente == nullptr) return;
    // A copy: the exports overwrite the first slot of record 5, which may be the source itself.
    auto copia = recordVuoto(5);
    if (copia == nullptr) return;
    copia->ImpostaBuffer(sorgente->Buffer());
    for (const std::string& codice : desk::sbEsportaDifferenzeAccredito(
             s_.motore, oSezione, *copia, fnIsLavoratoreSportSpettacolo())) {
        base::Messaggio m;
        m.genere = base::GenereMessaggio::Errore;
        m.testo = fmt::format(
            "Differenze accredito: evento {} senza importo, elemento non esportato.", codice);
        base::servizioMessaggi().mostra(m);
        // The worker's declaration lacks the element: he is not marked as sent, and the report
        // says the file is incomplete.
        s_.sorgenteIlleggibile = true;
        s_.sorgentiIlleggibiliNelGiro = true;
    }
}

void LettoriDatiRetributivi::sbEsportaPartite(const xml::SezioneEsportazione& oSezione) {
    FlagInCorso flag(inCorso("Partita"));
    const toolbox::AISRecord* sorgente =
        oSezione.Nome() == "PartitaMP" ? m_oRecTelePMP.get() : s_.recTeleP.get();
    auto copia = recordVuoto(6);
    if (sorgente == nullptr || copia == nullptr) return;
    copia->ImpostaBuffer(sorgente->Buffer());
    desk::sbEsportaPartite(s_.motore, oSezione, *copia);
}

void LettoriDatiRetributivi::sbEsportaCodiciAutorizzazione(
    const xml::SezioneEsportazione& oSezione) {
    FlagInCorso flag(inCorso("CA"));
    if (!s_.recAtele) return;
    desk::sbEsportaCodiciAutorizzazione(s_.motore, oSezione, *s_.recAtele);
}

void LettoriDatiRetributivi::sbEsportaCIGPregressa() {
    FlagInCorso flag(inCorso("CIGPregressa"));
    if (!s_.recMtele) return;
    ArchivioAzienda arc(*this, "tele_r");
    if (!arc.Aperto()) return;
    const std::string tipo = "C" + meseLettera();
    if (!fnRigheDelMese(arc.Numero(), "tele_r", 5, "TR", tipo, intero(*s_.recMtele, "MTANNO"),
                        intero(*s_.recMtele, "MTMESE")))
        return;
    auto riga = recordVuoto(5);
    if (riga == nullptr) return;
    chiaveTeleR(*riga, tipo, 0);
    auto chiave = recordVuoto(5);
    if (chiave == nullptr) return;
    chiave->ImpostaBuffer(riga->Buffer());
    riga->ImpostaNumeroArchivio(arc.Numero());
    for (int stato = riga->Requery(); stato == 0; stato = riga->MoveNext()) {
        if (!stessiCampi(*riga, *chiave,
                         {"TRTR_PER", "TRANNO", "TRMESE", "TRMATRINPS", "TRCFDIP", "TRNUMELE"}))
            break;
        copiaInMotore(5, *riga);
        sbRipristinaCampoTrUniQuaSel();
        bool esito = false;
        s_.motore.EsportaSezione("CIGPregressa", 5, esito);
    }
}

// ---------------------------------------------------------------------------------------------
// Daily calendar and bilateral conventions

void LettoriDatiRetributivi::sbEsportaCalendarioGiornaliero(
    const xml::SezioneEsportazione& oSezione) {
    FlagInCorso flag(inCorso("GiornoRetr"));
    if (!s_.recTeleR) return;
    ArchivioAzienda arc(*this, "tele_cg");
    auto giorno = recordVuoto(15);
    if (!arc.Aperto() || giorno == nullptr) return;
    giorno->ImpostaNumeroArchivio(arc.Numero());
    sbEsportaGiorniCalendario(s_.motore, *giorno, *s_.recTeleR, oSezione.Nome(), s_.uniemensCig);
}

bool LettoriDatiRetributivi::fnEsportaCalendario2011() {
    FlagInCorso flag(inCorso("CalGiorn2011"));
    m_lMese2011 = 0;
    if (!s_.recMtele || !s_.recTeleR) return false;
    ArchivioAzienda arc(*this, "tele_p");
    auto calendario = recordVuoto(18);
    if (!arc.Aperto() || calendario == nullptr) return false;
    const auto& mt = *s_.recMtele;
    calendario->ImpostaNumeroArchivio(arc.Numero());
    imposta(*calendario, "TPTR_PER", "C" + meseLettera());
    impostaIntero(*calendario, "TPMESE", intero(mt, "MTMESE"));
    impostaIntero(*calendario, "TPANNO", intero(mt, "MTANNO"));
    imposta(*calendario, "TPMATRINPS", testo(mt, "MTMATRINPS"));
    imposta(*calendario, "TPCFDIP", testo(mt, "MTCFDIP"));
    impostaIntero(*calendario, "TPNUMELE", intero(mt, "MTNUMELE"));
    impostaIntero(*calendario, "TPDATRET", intero(*s_.recTeleR, "TRDATRET"));
    if (calendario->Refresh() != 0) return false;
    // The grid of another year is not the 2011 calendar.
    const char* dati = calendario->Buffer().data();
    if (pds::intero(dati, pds::tele_p::TPCANNO) != 2011) return false;
    bool trovato = false;
    for (int mese = 1; mese <= 12; ++mese) {
        if (pds::lettera(dati, pds::tele_p::TPCFLAGMESI, mese - 1) != 'X') continue;
        bool esito = false;
        if (!trovato) {
            copiaInMotore(18, *calendario);
            s_.motore.EsportaSezione("CalGiorn2011", 0, esito);
            trovato = true;
        }
        s_.motore.EsportaSezione("Mese2011", 0, esito);
        m_lMese2011 = mese;
        s_.motore.EsportaSezione("IdMese", 0, esito);
        const int giorni = fnGiorniDelMese(static_cast<int16_t>(mese), 2011);
        for (int giorno = 1; giorno <= giorni; ++giorno)
            sbEsportaGiorno2011(*calendario, mese, giorno);
    }
    if (!trovato) m_lMese2011 = 0;
    return trovato;
}

void LettoriDatiRetributivi::sbEsportaGiorno2011(const toolbox::AISRecord& calendario, int mese,
                                                 int giorno) {
    bool esito = false;
    s_.motore.EsportaSezione("Giorno2011", 0, esito);
    m_lGiorno2011 = giorno;
    s_.motore.EsportaSezione("GG_2011", 1, esito);
    const pds::Campo& giorniMese = pds::tele_p::campiCalendario2011[mese - 1];
    m_sLavorato2011 =
        pds::lettera(calendario.Buffer().data(), giorniMese, giorno - 1) == 'X' ? "S" : "N";
    s_.motore.EsportaSezione("Lavorato_2011", 1, esito);
}

void LettoriDatiRetributivi::sbEsportaConvenzioniBilaterali(
    const xml::SezioneEsportazione& oSezione) {
    bool& flag = inCorso("Conv");
    sbEsportaConvenzioniCausaliInps(s_, flag, oSezione);
    for (const std::string& codice : fnCausaliConvBilatSpeciali())
        fnEsportaConvenzioni(s_, flag, oSezione, codice, false);
    // The last row stays in record 7 no longer: a later worker's containers must not find it.
    svuotaInMotore(7);
}

// ---------------------------------------------------------------------------------------------
// The handler's answers

bool LettoriDatiRetributivi::fnElementoDellaFamiglia(std::string_view nome) {
    return elementoDellaFamiglia(nome);
}

bool LettoriDatiRetributivi::fnGestisciSezione(xml::SezioneEsportazione& oSezione, bool& Cancel) {
    const std::string& nome = oSezione.Nome();
    if (!elementoDellaFamiglia(nome)) return false;
    // Repeated elements: the reader's own export passes through; otherwise the reader writes
    // the rows and the element of the map is cancelled.
    const auto ripetuto = [&](const std::string& famiglia, auto&& lettore) {
        if (!InCorso(famiglia)) {
            lettore();
            Cancel = true;
        }
        return true;
    };
    if (nome == "DatiRetributivi") {
        if (!InCorso("DatiRetributivi")) {
            sbEsportaDatiRetributivi();
            Cancel = true;
        }
        sbRipristinaCampoTrUniQuaSel();
        return true;
    }
    if (nome == "MesePrecedente" || nome == "CIGPregressa") {
        // Not in the UniEmens-CIG flow: cancelled, also for each row the reader exports.
        if (s_.uniemensCig) Cancel = true;
        if (!InCorso(nome)) {
            if (nome == "MesePrecedente")
                fnEsportaMesePrecedente(false);
            else
                sbEsportaCIGPregressa();
            Cancel = true;
        }
        return true;
    }
    if (nome == "VarRetributive") return ripetuto(nome, [&] { sbEsportaVarRetributive(oSezione); });
    if (nome == "InfoAggCausaliContrib")
        return ripetuto(nome, [&] { sbEsportaInfoAggCausali(oSezione); });
    if (nome == "Agevolazione") return ripetuto(nome, [&] { sbEsportaAgevolazioni(oSezione); });
    if (nome == "SettimanaRetr" || nome == "SettimanaCIG" || nome == "SettimanaRetrMP")
        return ripetuto("Settimana", [&] { sbEsportaSettimane(oSezione); });
    if (nome == "SettimanaDomic") return ripetuto(nome, [&] { sbEsportaSettimaneDomic(oSezione); });
    if (nome == "DifferenzeAccreditoRetr" || nome == "DifferenzeAccreditoRetrMP" ||
        nome == "DifferenzeAccreditoDomic" || nome == "DifferenzeAccreditoDomicMP")
        return ripetuto("DifferenzeAccredito", [&] { sbEsportaDifferenzeAccredito(oSezione); });
    if (nome == "Partita" || nome == "PartitaMP")
        return ripetuto("Partita", [&] { sbEsportaPartite(oSezione); });
    if (nome == "CA") return ripetuto(nome, [&] { sbEsportaCodiciAutorizzazione(oSezione); });
    if (contributoSindacale(nome) != nullptr)
        return ripetuto("ContribSind", [&] { sbEsportaContributiSindacali(oSezione); });
    if (nome == "E0_PeriodoNelMese") {
        if (!InCorso(nome)) {
            sbEsportaSezionePerRecordTeleR(&oSezione, false);
            Cancel = true;
        }
        sbRipristinaCampoTrUniQuaSel();
        return true;
    }
    if (nome == "V1_PeriodoPrecedente") {
        if (!InCorso(nome)) {
            sbEsportaPeriodiPrecedenti(oSezione);
            Cancel = true;
        }
        return true;
    }
    if (nome == "PreavvisoFS" || nome == "PreavvisoFSMP" || nome == "PreavvisoIPOST" ||
        nome == "PreavvisoIPOSTMP")
        return ripetuto("PreavvisoTeleS", [&] { sbEsportaPreavvisoTeleS(oSezione); });
    if (nome == "GiornoRetr" || nome == "GiornoRetrMP") {
        // No daily calendar for the pay data of a worker in training outside the firm.
        const auto* paga = s_.motore.RecordMappa(5);
        if (nome == "GiornoRetr" && paga != nullptr && testo(*paga, "TRRTIPLAVSTA") == "NFOR") {
            Cancel = true;
            return true;
        }
        return ripetuto("GiornoRetr", [&] { sbEsportaCalendarioGiornaliero(oSezione); });
    }
    if (nome == "CalGiorn2011") {
        // The reader writes the whole calendar: its own elements pass, the map's is left out.
        if (!InCorso(nome)) {
            fnEsportaCalendario2011();
            Cancel = true;
        }
        return true;
    }
    // The calendar's month, day and worked mark while the calendar is written; an IdMese of
    // another element (the month of a result-bonus recovery) keeps its own rule.
    if (InCorso("CalGiorn2011")) {
        if (nome == "IdMese") {
            oSezione.ImpostaValore(fmt::format("{}", m_lMese2011));
            return true;
        }
        if (nome == "GG_2011") {
            oSezione.ImpostaValore(fmt::format("{}", m_lGiorno2011));
            return true;
        }
        if (nome == "Lavorato_2011") {
            oSezione.ImpostaValore(m_sLavorato2011);
            return true;
        }
    }
    if (nome == "ConvBilat") {
        bool& flag = inCorso("Conv");
        if (!fnEsportaConvenzioni(s_, flag, oSezione, "", true)) Cancel = true;
        return true;
    }
    if (nome == "Conv") return ripetuto(nome, [&] { sbEsportaConvenzioniBilaterali(oSezione); });
    if (nome == "DatiParticolari") {
        // The conventions are rows of tele_s that no working record holds yet: a worker whose
        // only particulars are conventions keeps the element; so does a sports or entertainment
        // worker whose only particulars are his ordinary-pay periods or special pays.
        if (!s_.motore.SezioneValorizzata(oSezione, true) && !fnArretratiVolo() &&
            !fnEsportaRigheVociLavoratore(nullptr, 'O', 7, nome) &&
            !fnEsportaRigheVociLavoratore(nullptr, 'P', 7, nome)) {
            bool& flag = inCorso("Conv");
            if (!fnEsportaConvenzioni(s_, flag, oSezione, "", true)) Cancel = true;
            svuotaInMotore(7);
        }
        return true;
    }
    if (nome == "LavDomicilio") {
        // A pay-data record without home work has no LavDomicilio: the element would be written
        // without the start of the commission and the weeks the schema requires.
        if (!m_oRecTeleRDomicilio || vuoto(m_oRecTeleRDomicilio.get(), "TRTR_PER")) {
            Cancel = true;
            return true;
        }
        // The home-work record takes the pay-data working record until the next pay-data record.
        copiaInMotore(5, *m_oRecTeleRDomicilio);
        sbRipristinaCampoTrUniQuaSel();
        return true;
    }
    return fnRegolaFoglia(oSezione, Cancel);
}

bool LettoriDatiRetributivi::fnArretratiVolo() const {
    // The months of arrears of the flight allowance that no map field binds.
    const toolbox::AISRecord* tp = s_.motore.RecordMappa(6);
    for (int i = 1; tp != nullptr && i <= 5; ++i)
        if (const auto* anno = tp->Campo("TPINDVOLANNO" + std::to_string(i));
            anno != nullptr && anno->Intero() > 0)
            return true;
    return false;
}

bool LettoriDatiRetributivi::fnRegolaFoglia(xml::SezioneEsportazione& oSezione, bool& Cancel) {
    const std::string& nome = oSezione.Nome();
    const toolbox::AISRecord* paga = s_.motore.RecordMappa(5);
    const toolbox::AISRecord* lavoratore = s_.motore.RecordMappa(4);
    const toolbox::AISRecord* tp = s_.motore.RecordMappa(6);
    // The events of a calendar day, by the code and identifier kind of slot 1 of record 15.
    if (const auto* giorno = s_.motore.RecordMappa(15); giorno != nullptr) {
        const std::string codice = testo(*giorno, "TCGEVE1COD");
        if (nome == "IdentEventoCIG_GG" || nome == "IdentEventoCIG_GG_MP") {
            if (!fnIsEventoCig(codice)) Cancel = true;
            return true;
        }
        if (nome == "NumApprovazioneASOCred_GG" || nome == "NumApprovazioneASOCred_GG_MP") {
            if (codice != "ASO") Cancel = true;
            return true;
        }
        if (nome == "InfoAggEvento" || nome == "InfoAggEvento_MP") {
            if (!fnIsEventoConInfoAggiuntive(codice, intero(*giorno, "TCGANNORIF"),
                                             intero(*giorno, "TCGMESERIF")))
                Cancel = true;
            return true;
        }
        if (nome == "TipoInfoAggEvento") {
            oSezione.ImpostaValore(
                fnTipoInfoAggEvento(testo(*giorno, "TCGEVE1TIP"), codice, oSezione.Valore()));
            return true;
        }
    }
    // Periods "YYYY-MM"; as mapped when the year is missing. A variation is dated by the year
    // it refers to: a row without one would otherwise write the period "0000-MM".
    struct Periodo {
        std::string_view nome;
        int record;
        std::string_view anno;
        std::string_view mese;
    };
    static constexpr Periodo periodi[] = {{"AnnoMeseVarRetr", 9, "TRV_ANNO", "TRVDAL"},
                                          {"AnnoMeseCIG", 5, "TRCANNO", "TRCMESE"},
                                          {"AnnoMeseMP", 5, "TRMP_ANNO", "TRMP_MESE"}};
    for (const Periodo& p : periodi) {
        if (nome != p.nome) continue;
        if (const auto* r = s_.motore.RecordMappa(p.record); r != nullptr)
            if (auto periodo = fnAnnoMeseUniemens(intero(*r, p.anno), intero(*r, p.mese)))
                oSezione.ImpostaValore(*periodo);
        return true;
    }
    if (nome == "NumGG_DatRet" || nome == "NumOre_DatRet" || nome == "DiminuzioneImponibile") {
        if (vuoto(s_.motore.RecordMappa(oSezione.NumeroRecord()), oSezione.NomeCampoRisolto()))
            Cancel = true;
        return true;
    }
    const bool conBase = !vuoto(paga, "TRRIMPONIB_C");
    if (nome == "Contributo") {
        if (s_.motore.SezioneVuota(oSezione) && conBase) oSezione.ImpostaValore("0");
        return true;
    }
    if (nome == "GiorniContribuiti" || nome == "OreContribuite") {
        const std::string qualifica = lavoratore ? testo(*lavoratore, "MTDQUAL2") : std::string();
        const std::string contratto = lavoratore ? testo(*lavoratore, "MTDTIPCON") : std::string();
        // A full-time worker outside contract types G0 and H0 declares days, any other hours.
        const bool giorni = qualifica == "F" && contratto != "G0" && contratto != "H0";
        // The pay data declare days or hours, never both: a record that holds both counts gives
        // only the one the worker declares.
        const bool dichiarato = (nome == "GiorniContribuiti") == giorni;
        if (!dichiarato && !vuoto(paga, "TRRGIOCON") && !vuoto(paga, "TRRORECON")) {
            Cancel = true;
            return true;
        }
        const bool zero = nome == "GiorniContribuiti" ? giorni && vuoto(paga, "TRRORECON")
                                                      : !giorni && vuoto(paga, "TRRGIOCON");
        if (zero && conBase && s_.motore.SezioneVuota(oSezione)) oSezione.ImpostaValore("0");
        return true;
    }
    // Direct payment of a wage-supplement event, from the event row of the element's record.
    if (nome == "PagDiretto" || nome == "ImpANF" || nome == "TipoImporto" ||
        nome == "ImpANF_Magg" || nome == "TipoImporto_Magg") {
        const toolbox::AISRecord* evento =
            s_.motore.RecordMappa(oSezione.NumeroRecord() > 0 ? oSezione.NumeroRecord() : 16);
        if (nome == "PagDiretto") {
            const bool dati = (evento != nullptr && testo(*evento, "TECDETLAV") == "S") ||
                              !vuoto(evento, "TECIBAN") || !vuoto(evento, "TECCODSIN") ||
                              !vuoto(evento, "TECIMPASSFAM") || !vuoto(evento, "TECIMPTRAPEN");
            if (evento != nullptr && testo(*evento, "TECPAGDIR") == "S" && dati)
                oSezione.ImpostaValore("");
            else
                Cancel = true;
            return true;
        }
        const bool maggiorazione = nome.ends_with("_Magg");
        if (vuoto(evento, maggiorazione ? "TECIMPANFDL79" : "TECIMPASSFAM"))
            Cancel = true;
        else if (nome.starts_with("TipoImporto"))
            oSezione.ImpostaValore(maggiorazione ? "0036" : "0035");
        return true;
    }
    if (nome == "NumSettimanePreav" || nome == "NumSettimanePreavMP") {
        if (vuoto(tp, "TPPRENSET")) Cancel = true;
        return true;
    }
    if (nome == "NumGiorniPreav" || nome == "NumGiorniPreavMP") {
        if (!vuoto(tp, "TPPRENSET")) Cancel = true;
        return true;
    }
    if (nome == "SettimaneUtiliPreav" || nome == "SettimaneUtiliPreavMP") {
        if (vuoto(tp, "TPPRESETTUTI")) Cancel = true;
        return true;
    }
    if (nome == "GiorniUtiliPreav" || nome == "GiorniUtiliPreavMP") {
        if (!vuoto(tp, "TPPRESETTUTI")) Cancel = true;
        return true;
    }
    return false;
}

}  // namespace kal::desk
