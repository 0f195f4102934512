// Parse Server, configured to keep the players' cloud copies and to do nothing else.

// Set first: the package opens a log folder as soon as it is loaded, and only in production does a schema that could
// not be locked stop the start.
process.env.PARSE_SERVER_LOGS_FOLDER = 'null';
process.env.NODE_ENV = 'production';
const { ParseServer } = require('parse-server');

function required(name) {
  if (!process.env[name]) throw new Error(`${name} is not set`);
  return process.env[name];
}

const host = process.env.UNDERHOARD_HOST ?? '127.0.0.1';
const port = Number(process.env.UNDERHOARD_PORT ?? 1337);
const requestCount = Number(process.env.UNDERHOARD_REQUESTS_PER_MINUTE ?? 600);

const anyone = { '*': true };
const players = { requiresAuthentication: true };
const nobody = { find: {}, count: {}, get: {}, create: {}, update: {}, delete: {}, addField: {} };

const classes = [
  {
    className: '_User',
    fields: {
      SaveGame: { type: 'String' },
      TotalPlaytime: { type: 'String' },
      // What a phone tells of itself at its login; neither is secret.
      deviceModel: { type: 'String' },
      operatingSystem: { type: 'String' },
    },
    // Each row is private to its player besides: see enforcePrivateUsers.
    classLevelPermissions: { ...nobody, create: anyone, get: players, update: players },
  },
  {
    className: 'AttributionEvent',
    fields: { name: { type: 'String', required: true }, values: { type: 'Object' } },
    classLevelPermissions: { ...nobody, create: players },
  },
  // The built-in classes accept writes unless they are told not to.
  {
    className: '_Session',
    indexes: { session_token: { sessionToken: 1 }, session_user: { user: 1 } },
    classLevelPermissions: nobody,
  },
  { className: '_Role', classLevelPermissions: nobody },
  { className: '_Installation', classLevelPermissions: nobody },
];

ParseServer.startApp({
  appId: 'underhoard',
  host,
  port,
  mountPath: '/parse',
  serverURL: `http://127.0.0.1:${port}/parse`,
  databaseURI: required('UNDERHOARD_DATABASE_URI'),
  masterKey: required('UNDERHOARD_MASTER_KEY'),
  trustProxy: Number(process.env.UNDERHOARD_PROXIES ?? 0),

  schema: { definitions: classes, strict: true, lockSchemas: true },
  allowClientClassCreation: false,
  databaseOptions: { allowPublicExplain: false },
  encodeParseObjectInCloudFunction: true, // unused, but the start warns without it
  enforcePrivateUsers: true,
  enableInsecureAuthAdapters: false,
  fileUpload: { enableForPublic: false, enableForAnonymousUser: false, enableForAuthenticatedUser: false },

  sessionLength: Number(process.env.UNDERHOARD_SESSION_SECONDS ?? 30 * 24 * 3600),
  maxUploadSize: '4mb',
  // For each address. A game sends one request in three minutes, but many phones share a carrier's address.
  rateLimit: [{ requestPath: '*', requestTimeWindow: 60_000, requestCount, includeInternalRequests: true }],

  // The more talkative levels print requests, and those carry identifiers and tokens.
  logLevel: 'error',
}).catch((error) => {
  console.error(`The server did not start: ${error.message}`);
  process.exit(1);
});
