// A system library opened when it is first needed. Every library that a program links is loaded, and has its symbols
// bound, before the program's first line runs, and the large ones that only a later step uses (the web client, the
// mixer, the keyring) cost every start a good part of its time.
#pragma once

#include <string>

namespace emberwick {

class SharedLibrary {
 public:
  // By its file name, such as "libz.so.1"; Error() says why it did not open. It stays loaded until the process ends,
  // since what it has set up may outlive this object.
  explicit SharedLibrary(const char* fileName);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Open, and every symbol asked for so far found.
  bool IsOpen() const { return m_handle != nullptr && m_error.empty(); }
  const std::string& Error() const { return m_error; }

  // The function of that name, of the type that its header declares: `Find<decltype(zlibVersion)>("zlibVersion")`.
  // Null when it is missing, which closes the library for its users. A table of functions names each one once with
  // EMBERWICK_LIBRARY_FUNCTION below.
  template <class Function>
  Function* Find(const char* name) {
    return reinterpret_cast<Function*>(FindSymbol(name));
  }

 private:
  void* FindSymbol(const char* name);

  void* m_handle = nullptr;
  std::string m_error;
};

// A table of one library's functions, the one of its kind, made when first asked for: `struct Zlib :
// LibraryTable<Zlib> { SharedLibrary library{"libz.so.1"}; EMBERWICK_LIBRARY_FUNCTION(version, zlibVersion); };`,
// then `Zlib::Get().version()`.
template <class Table>
struct LibraryTable {
  static const Table& Get() {
    static const Table table;
    return table;
  }
};

}  // namespace emberwick

// A member of a table of one library's functions, found in the table's own `library` by the name and of the type that
// the library's header gives the function: `EMBERWICK_LIBRARY_FUNCTION(version, zlibVersion);`.
#define EMBERWICK_LIBRARY_FUNCTION(member, function) \
  decltype(function)* member = library.Find<decltype(function)>(#function)
