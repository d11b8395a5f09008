// The preferences store on SQLite: one row per key, every write committed on its own, reads served
// from a map loaded when the database opens.
#include <sqlite3.h>

#include <cstring>
#include <optional>
#include <system_error>

#include "platform/Log.h"
#include "platform/io/MemoryPreferences.h"

namespace tinta {

namespace {

enum class ValueKind { Int = 0, String = 1 };  // the kind column

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return nullptr;
    return Statement(statement);
}

// Runs a statement that must succeed; a pragma's first row, if any, goes to firstText.
bool Run(sqlite3* db, const char* sql, std::string* firstText = nullptr) {
    Statement statement = Prepare(db, sql);
    if (!statement) return false;
    int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW && firstText) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        *firstText = text ? text : "";
    }
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement.get());
    return rc == SQLITE_DONE;
}

struct OpenStore {
    Database db;
    Statement upsert;
    Statement remove;
    std::map<std::string, Preferences::Value> values;
};

std::optional<std::map<std::string, Preferences::Value>> LoadValues(sqlite3* db) {
    Statement select = Prepare(db, "SELECT key, kind, value FROM preferences");
    if (!select) return std::nullopt;
    std::map<std::string, Preferences::Value> values;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText ? keyText : "", size_t(sqlite3_column_bytes(select.get(), 0)));
        int kind = sqlite3_column_int(select.get(), 1);
        if (kind == int(ValueKind::Int)) {
            values[key] = sqlite3_column_int(select.get(), 2);
        } else if (kind == int(ValueKind::String)) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
            values[key] = std::string(text ? text : "", size_t(sqlite3_column_bytes(select.get(), 2)));
        } else {
            LogLine("Preferences: skipping key " + key + " of unknown kind " + std::to_string(kind));
        }
    }
    if (rc != SQLITE_DONE) return std::nullopt;
    return values;
}

// Why a database could not be used: only Damaged says anything about the file's content.
enum class OpenFailure { None, Busy, Damaged, Unusable };

struct OpenResult {
    std::optional<OpenStore> store;
    OpenFailure failure = OpenFailure::None;  // why store is empty
    std::string reason;                       // SQLite's words for it, for the log
};

// SQLite reports damage with these codes; every other failure (a full disk, an I/O error, a read-only
// or unopenable file, a lock) leaves the content unknown, so it must not be treated as corruption.
OpenFailure Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return OpenFailure::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return OpenFailure::Busy;
        default:
            return OpenFailure::Unusable;
    }
}

OpenResult Open(const std::filesystem::path& path, int flags) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    OpenStore store;
    store.db.reset(raw);  // sqlite hands out a handle even on failure, and it must be closed
    auto failed = [&](int code, std::string reason = {}) {
        if (reason.empty()) reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        // SQLite words a full disk and a failed sector alike; the system's error tells them apart.
        if (const int error = raw ? sqlite3_system_errno(raw) : 0)
            reason += std::string(": ") + std::strerror(error);
        return OpenResult{std::nullopt, Classify(code), std::move(reason)};
    };
    if (rc != SQLITE_OK) return failed(rc);
    sqlite3_busy_timeout(raw, 2000);
    auto lastError = [&] { return sqlite3_extended_errcode(raw); };

    // WAL with synchronous=FULL: a commit is durable once the write call returns, and it costs one
    // append and one fsync of the log against the rollback journal's several syncs (0.16 ms against
    // 0.58 ms per write on the development machine). A read-only store keeps whatever mode it has.
    const bool writable = (flags & SQLITE_OPEN_READWRITE) != 0;
    if (writable && (!Run(raw, "PRAGMA journal_mode=WAL") || !Run(raw, "PRAGMA synchronous=FULL")))
        return failed(lastError());
    std::string check;
    if (!Run(raw, "PRAGMA quick_check", &check)) return failed(lastError());
    if (check != "ok") return failed(SQLITE_CORRUPT, "quick_check: " + check);
    if (writable && !Run(raw,
                         "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind "
                         "INTEGER NOT NULL, value)")) {
        return failed(lastError());
    }
    auto values = LoadValues(raw);
    if (!values) return failed(lastError());
    store.values = std::move(*values);
    if (writable) {
        store.upsert = Prepare(raw,
                               "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
                               "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        store.remove = Prepare(raw, "DELETE FROM preferences WHERE key = ?1");
        if (!store.upsert || !store.remove) return failed(lastError());
    }
    return {std::move(store), OpenFailure::None, {}};
}

// A URI for the file that SQLite opens without locks, log or index.
std::string ImmutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char Hex[] = "0123456789ABCDEF";
            uri += {'%', Hex[(c >> 4) & 0xf], Hex[c & 0xf]};
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// The first of path.corrupt, path.corrupt1, path.corrupt2 … that is free, so an earlier damaged copy
// is never replaced.
std::string FreeAsideName(const std::string& base) {
    std::error_code ec;
    std::string name = base + ".corrupt";
    for (int n = 1; std::filesystem::exists(name, ec) || std::filesystem::exists(name + "-wal", ec); ++n)
        name = base + ".corrupt" + std::to_string(n);
    return name;
}

// Moves the database and its log aside so that a fresh one starts clean; the stale shared-memory
// index is only a cache and is removed.
std::string MoveAside(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::string base = path.string();
    const std::string aside = FreeAsideName(base);
    std::filesystem::rename(base, aside, ignored);
    if (std::filesystem::exists(base + "-wal", ignored))
        std::filesystem::rename(base + "-wal", aside + "-wal", ignored);
    std::filesystem::remove(base + "-shm", ignored);
    return aside;
}

class SqlitePreferences final : public Preferences {
public:
    // memoryOnly: the values were read, but writes stay in this run.
    SqlitePreferences(std::optional<OpenStore> opened, std::string name, bool memoryOnly = false)
        : name(std::move(name)), cache(opened ? std::move(opened->values) : std::map<std::string, Value>{}) {
        if (opened && !memoryOnly) {
            db = std::move(opened->db);
            upsert = std::move(opened->upsert);
            remove = std::move(opened->remove);
        }
    }
    bool HasKey(const std::string& key) const override { return cache.HasKey(key); }
    std::string GetString(const std::string& key, const std::string& fallback = "") const override {
        return cache.GetString(key, fallback);
    }
    int GetInt(const std::string& key, int fallback = 0) const override {
        return cache.GetInt(key, fallback);
    }
    std::map<std::string, Value> All() const override { return cache.All(); }

    void SetString(const std::string& key, const std::string& value) override {
        cache.SetString(key, value);
        if (!upsert) return;
        Bind(key, ValueKind::String);
        sqlite3_bind_text(upsert.get(), 3, value.data(), int(value.size()), SQLITE_STATIC);
        Finish(upsert.get(), key);
    }

    void SetInt(const std::string& key, int value) override {
        cache.SetInt(key, value);
        if (!upsert) return;
        Bind(key, ValueKind::Int);
        sqlite3_bind_int(upsert.get(), 3, value);
        Finish(upsert.get(), key);
    }

    void DeleteKey(const std::string& key) override {
        cache.DeleteKey(key);
        if (!remove) return;
        sqlite3_bind_text(remove.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
        Finish(remove.get(), key);
    }

private:
    void Bind(const std::string& key, ValueKind kind) {
        sqlite3_bind_text(upsert.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert.get(), 2, int(kind));
    }

    // Outside a transaction every statement commits on its own.
    void Finish(sqlite3_stmt* statement, const std::string& key) {
        if (sqlite3_step(statement) != SQLITE_DONE) {
            LogLine("Preferences: could not write " + key + " to " + name + ": " + sqlite3_errmsg(db.get()));
        }
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

    std::string name;  // the database path, for log lines
    MemoryPreferences cache;
    // Declared before the statements, so it is closed after they are finalised.
    Database db;
    Statement upsert;
    Statement remove;
};

}  // namespace

std::unique_ptr<Preferences> MakeSqlitePreferences(const std::filesystem::path& path) {
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);

    OpenResult opened = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (opened.failure == OpenFailure::Damaged) {
        const std::string aside = MoveAside(path);
        LogLine("Preferences: " + path.string() + " is damaged (" + opened.reason + "); moved aside to " +
                aside + ", starting empty");
        opened = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    }
    if (opened.store) return std::make_unique<SqlitePreferences>(std::move(opened.store), path.string());

    // The file is kept as it is. Its values are still read if they can be, so that the pictures' keys
    // are there and nothing is saved over progress the store knows of.
    OpenResult readOnly = Open(path, SQLITE_OPEN_READONLY);
    // Reading a WAL database still writes its shared-memory index; a disk that refuses every write
    // leaves only the main file, read as it is (the latest commits in the log may be missing).
    if (!readOnly.store) readOnly = Open(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    const bool read = readOnly.store.has_value();
    LogLine("Preferences: cannot use " + path.string() + " (" + opened.reason +
            "); this run keeps them in memory only, " +
            (read ? "starting from the values stored" : "starting empty (" + readOnly.reason + ")"));
    return std::make_unique<SqlitePreferences>(std::move(readOnly.store), path.string(), read);
}

}  // namespace tinta
